<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>گذرواژهٔ جدید در تخته‌یادداشت رونوشت شد</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>گذرواژه‌ای ساخته نشد؛ تخته‌یادداشت تغییری نکرد</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>گذرواژهٔ جدیدی ساخته نشد؛ گذرواژهٔ قبلی دوباره در تخته‌یادداشت رونوشت شد</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written right to left, &quot;LTR&quot; in any other.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Strength</name>
    <message>
        <source>An empty password: 0 bits of entropy</source>
        <translation>گذرواژهٔ خالی: 0 بیت آنتروپی</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 بیت آنتروپی</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>کمتر از 1 بیت آنتروپی</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>حدود 1 بیت آنتروپی</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;آنتروپی&quot;, and &quot;بیت&quot; for bits; not found in a desktop or password-tool catalogue (KeePassXC&apos;s Persian one leaves &quot;Entropy: %1 bit&quot; untranslated); chosen as the usual Persian transliteration. Digits stay ASCII, as the window shows them</translatorcomment>
        <translation>
            <numerusform>حدود %n بیت آنتروپی</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>نویسه‌های مجاز</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>هر نویسه‌ای</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>این نویسه‌ها:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>این نویسه‌ها</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;حروف کوچک&quot;, not found in KeePassXC&apos;s (untranslated), GNOME&apos;s or KDE&apos;s Persian catalogues installed here; chosen as the usual Persian phrase. Persian has no case, so the caption cannot be written in lowercase</translatorcomment>
        <translation>حروف کوچک</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;حروف بزرگ&quot;, not found in KeePassXC&apos;s (untranslated), GNOME&apos;s or KDE&apos;s Persian catalogues installed here; chosen as the usual Persian phrase. Persian has no case, so the caption cannot be written in uppercase</translatorcomment>
        <translation>حروف بزرگ</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;طول&quot;, GTK&apos;s catalogue (gtk30-properties fa.po as Debian ships it, &quot;Minimum Key Length&quot; = &quot;حداقل طول کلید&quot;); glib&apos;s agrees (glib20 fa.po, &quot;Length %u is too long for address&quot;)</translatorcomment>
        <translation>طول گذرواژه:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;طول&quot;, GTK&apos;s catalogue (gtk30-properties fa.po as Debian ships it, &quot;Minimum Key Length&quot; = &quot;حداقل طول کلید&quot;); glib&apos;s agrees (glib20 fa.po, &quot;Length %u is too long for address&quot;)</translatorcomment>
        <translation>طول گذرواژه</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;گذرواژه&quot;, GTK&apos;s catalogue (GNOME/gtk, po/fa.po as Debian ships it in gtk30.mo, &quot;Password:&quot; = &quot;گذرواژه:&quot;); KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fa.ts) has the generator untranslated</translatorcomment>
        <translation>گذرواژهٔ ساخته‌شده</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;تخته‌یادداشت&quot;, KDE&apos;s catalogue (kio5 fa.po as Debian ships it, &quot;Filename for clipboard content:&quot; = &quot;نام پرونده برای محتوای تخته یادداشت:&quot;), joined with a zero-width non-joiner; not in KeePassXC&apos;s Persian catalogue (untranslated)</translatorcomment>
        <translation>گذرواژهٔ جدیدی می‌سازد و آن را در تخته‌یادداشت رونوشت می‌کند</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;گذرواژه&quot;, GTK&apos;s catalogue (GNOME/gtk, po/fa.po as Debian ships it in gtk30.mo, &quot;Password:&quot; = &quot;گذرواژه:&quot;); KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fa.ts) has the generator untranslated</translatorcomment>
        <translation>گذرواژهٔ ساخته‌شده</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>نویسه‌های مجاز</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>هر نویسه‌ای</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>این نویسه‌ها:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>این نویسه‌ها</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;حروف کوچک&quot;, not found in KeePassXC&apos;s (untranslated), GNOME&apos;s or KDE&apos;s Persian catalogues installed here; chosen as the usual Persian phrase. Persian has no case, so the caption cannot be written in lowercase</translatorcomment>
        <translation>حروف کوچک</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;حروف بزرگ&quot;, not found in KeePassXC&apos;s (untranslated), GNOME&apos;s or KDE&apos;s Persian catalogues installed here; chosen as the usual Persian phrase. Persian has no case, so the caption cannot be written in uppercase</translatorcomment>
        <translation>حروف بزرگ</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;طول&quot;, GTK&apos;s catalogue (gtk30-properties fa.po as Debian ships it, &quot;Minimum Key Length&quot; = &quot;حداقل طول کلید&quot;); glib&apos;s agrees (glib20 fa.po, &quot;Length %u is too long for address&quot;)</translatorcomment>
        <translation>طول گذرواژه:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;طول&quot;, GTK&apos;s catalogue (gtk30-properties fa.po as Debian ships it, &quot;Minimum Key Length&quot; = &quot;حداقل طول کلید&quot;); glib&apos;s agrees (glib20 fa.po, &quot;Length %u is too long for address&quot;)</translatorcomment>
        <translation>طول گذرواژه</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;تخته‌یادداشت&quot;, KDE&apos;s catalogue (kio5 fa.po as Debian ships it, &quot;Filename for clipboard content:&quot; = &quot;نام پرونده برای محتوای تخته یادداشت:&quot;), joined with a zero-width non-joiner; not in KeePassXC&apos;s Persian catalogue (untranslated)</translatorcomment>
        <translation>گذرواژهٔ جدیدی می‌سازد و آن را در تخته‌یادداشت رونوشت می‌کند</translation>
    </message>
</context>
</TS>
