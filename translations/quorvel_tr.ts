<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Yeni parola panoya kopyalandı</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Parola oluşturulmadı; pano değişmedi</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Yeni parola oluşturulmadı; önceki parola panoya yeniden kopyalandı</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written right to left, &quot;LTR&quot; in any other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Strength</name>
    <message>
        <source>An empty password: 0 bits of entropy</source>
        <translation>Boş parola: 0 bit entropi</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bit entropi</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>1 bitten az entropi</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>yaklaşık 1 bit entropi</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropi&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_tr.ts, PasswordGeneratorWidget &quot;Entropi: %1 bit&quot;); Turkish keeps the noun singular after a number, so one form</translatorcomment>
        <translation>
            <numerusform>yaklaşık %n bit entropi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>İzin verilen karakterler</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Herhangi bir karakter</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Şu karakterler:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Şu karakterler</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;küçük harfler&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_tr.ts, PasswordGeneratorWidget &quot;Küçük Harfler&quot;)</translatorcomment>
        <translation>küçük harfler</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;BÜYÜK HARFLER&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_tr.ts, PasswordGeneratorWidget &quot;Büyük Harfler&quot;)</translatorcomment>
        <translation>BÜYÜK HARFLER</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;uzunluk&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_tr.ts, PasswordGeneratorWidget &quot;&amp;Uzunluk:&quot;)</translatorcomment>
        <translation>Parola uzunluğu:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;uzunluk&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_tr.ts, PasswordGeneratorWidget &quot;&amp;Uzunluk:&quot;)</translatorcomment>
        <translation>Parola uzunluğu</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;parola&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_tr.ts, PasswordGeneratorWidget &quot;Parola:&quot;)</translatorcomment>
        <translation>Oluşturulan parola</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;pano&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_tr.ts, AboutDialog &quot;Panoya kopyala&quot;)</translatorcomment>
        <translation>Yeni bir parola oluşturur ve panoya kopyalar</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;parola&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_tr.ts, PasswordGeneratorWidget &quot;Parola:&quot;)</translatorcomment>
        <translation>Oluşturulan parola</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>İzin verilen karakterler</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Herhangi bir karakter</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Şu karakterler:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Şu karakterler</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;küçük harfler&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_tr.ts, PasswordGeneratorWidget &quot;Küçük Harfler&quot;)</translatorcomment>
        <translation>küçük harfler</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;BÜYÜK HARFLER&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_tr.ts, PasswordGeneratorWidget &quot;Büyük Harfler&quot;)</translatorcomment>
        <translation>BÜYÜK HARFLER</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;uzunluk&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_tr.ts, PasswordGeneratorWidget &quot;&amp;Uzunluk:&quot;)</translatorcomment>
        <translation>Parola uzunluğu:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;uzunluk&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_tr.ts, PasswordGeneratorWidget &quot;&amp;Uzunluk:&quot;)</translatorcomment>
        <translation>Parola uzunluğu</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;pano&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_tr.ts, AboutDialog &quot;Panoya kopyala&quot;)</translatorcomment>
        <translation>Yeni bir parola oluşturur ve panoya kopyalar</translation>
    </message>
</context>
</TS>
