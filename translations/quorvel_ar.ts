<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>نُسخت كلمة سر جديدة إلى الحافظة</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>لم تُولَّد كلمة سر؛ لم تتغير الحافظة</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>لم تُولَّد كلمة سر جديدة؛ نُسخت كلمة السر السابقة إلى الحافظة مجددًا</translation>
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
        <translation>كلمة سر فارغة: 0 بت من الإنتروبيا</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 بت من الإنتروبيا</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>أقل من بت واحد من الإنتروبيا</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>نحو بت واحد من الإنتروبيا</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: إنتروبيا, transliterated as Arabic computing texts write it; the catalogue leaves it untranslated, unsure</translatorcomment>
        <translation>
            <numerusform>نحو %n بت من الإنتروبيا</numerusform>
            <numerusform>نحو بت واحد من الإنتروبيا</numerusform>
            <numerusform>نحو بتين من الإنتروبيا</numerusform>
            <numerusform>نحو %n بتات من الإنتروبيا</numerusform>
            <numerusform>نحو %n بتًا من الإنتروبيا</numerusform>
            <numerusform>نحو %n بت من الإنتروبيا</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>المسموح به</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>أي محرف</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>هذه المحارف:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>هذه المحارف</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: أحرف صغيرة, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ar.ts, &quot;أحرف صغيرة&quot;)</translatorcomment>
        <translation>أحرف صغيرة</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: أحرف كبيرة, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ar.ts, &quot;الحروف الكبيرة&quot;, made to match its lowercase)</translatorcomment>
        <translation>أحرف كبيرة</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: الطول, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ar.ts, &quot;&amp;الطول:&quot;)</translatorcomment>
        <translation>طول كلمة السر:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: الطول, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ar.ts, &quot;&amp;الطول:&quot;)</translatorcomment>
        <translation>طول كلمة السر</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: كلمة السر, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ar.ts, PasswordGeneratorWidget &quot;كلمه السر:&quot;, and its &quot;مولد كلمة السر&quot;)</translatorcomment>
        <translation>كلمة السر المولدة</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: الحافظة, the usual Arabic desktop term; not checked against a desktop catalogue</translatorcomment>
        <translation>يولِّد كلمة سر جديدة وينسخها إلى الحافظة</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: كلمة السر, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ar.ts, PasswordGeneratorWidget &quot;كلمه السر:&quot;, and its &quot;مولد كلمة السر&quot;)</translatorcomment>
        <translation>كلمة السر المولدة</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>المسموح به</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>أي محرف</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>هذه المحارف:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>هذه المحارف</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: أحرف صغيرة, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ar.ts, &quot;أحرف صغيرة&quot;)</translatorcomment>
        <translation>أحرف صغيرة</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: أحرف كبيرة, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ar.ts, &quot;الحروف الكبيرة&quot;, made to match its lowercase)</translatorcomment>
        <translation>أحرف كبيرة</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: الطول, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ar.ts, &quot;&amp;الطول:&quot;)</translatorcomment>
        <translation>طول كلمة السر:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: الطول, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ar.ts, &quot;&amp;الطول:&quot;)</translatorcomment>
        <translation>طول كلمة السر</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: الحافظة, the usual Arabic desktop term; not checked against a desktop catalogue</translatorcomment>
        <translation>يولِّد كلمة سر جديدة وينسخها إلى الحافظة</translation>
    </message>
</context>
</TS>
