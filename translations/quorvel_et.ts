<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Uus parool kopeeriti lõikepuhvrisse</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Parooli ei loodud; lõikepuhvri sisu jäi samaks</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Uut parooli ei loodud; eelmine kopeeriti uuesti lõikepuhvrisse</translation>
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
        <translation>Tühi parool: entroopia 0 bitti</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>entroopia 0 bitti</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>entroopia alla 1 biti</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>entroopia umbes 1 bitt</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entroopia&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_et.ts, QObject &quot;Entropy %1 (%2)&quot; = &quot;Entroopia: %1 (%2)&quot;)</translatorcomment>
        <translation>
            <numerusform>entroopia umbes %n bitt</numerusform>
            <numerusform>entroopia umbes %n bitti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Lubatud märgid</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Kõik märgid</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Need märgid:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Need märgid</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;väiketähed&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_et.ts, QObject &quot;Use lowercase characters&quot; = &quot;Kasutatakse väiketähti.&quot;)</translatorcomment>
        <translation>väiketähed</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;SUURTÄHED&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_et.ts, QObject &quot;Use uppercase characters&quot; = &quot;Kasutatakse suurtähti.&quot;)</translatorcomment>
        <translation>SUURTÄHED</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;pikkus&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_et.ts, QObject &quot;Length of the generated password&quot; = &quot;Genereeritava parooli pikkus.&quot;)</translatorcomment>
        <translation>Parooli pikkus:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;pikkus&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_et.ts, QObject &quot;Length of the generated password&quot; = &quot;Genereeritava parooli pikkus.&quot;)</translatorcomment>
        <translation>Parooli pikkus</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;parool&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_et.ts, QObject &quot;Generate a new random password.&quot; = &quot;Uue juhusliku parooli genereerimine.&quot;)</translatorcomment>
        <translation>Genereeritud parool</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;lõikepuhver&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_et.ts, AboutDialog &quot;Copy to clipboard&quot; = &quot;Kopeeri lõikepuhvrisse&quot;)</translatorcomment>
        <translation>Loob uue parooli ja kopeerib selle lõikepuhvrisse</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;parool&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_et.ts, QObject &quot;Generate a new random password.&quot; = &quot;Uue juhusliku parooli genereerimine.&quot;)</translatorcomment>
        <translation>Genereeritud parool</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Lubatud märgid</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Kõik märgid</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Need märgid:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Need märgid</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;väiketähed&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_et.ts, QObject &quot;Use lowercase characters&quot; = &quot;Kasutatakse väiketähti.&quot;)</translatorcomment>
        <translation>väiketähed</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;SUURTÄHED&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_et.ts, QObject &quot;Use uppercase characters&quot; = &quot;Kasutatakse suurtähti.&quot;)</translatorcomment>
        <translation>SUURTÄHED</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;pikkus&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_et.ts, QObject &quot;Length of the generated password&quot; = &quot;Genereeritava parooli pikkus.&quot;)</translatorcomment>
        <translation>Parooli pikkus:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;pikkus&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_et.ts, QObject &quot;Length of the generated password&quot; = &quot;Genereeritava parooli pikkus.&quot;)</translatorcomment>
        <translation>Parooli pikkus</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;lõikepuhver&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_et.ts, AboutDialog &quot;Copy to clipboard&quot; = &quot;Kopeeri lõikepuhvrisse&quot;)</translatorcomment>
        <translation>Loob uue parooli ja kopeerib selle lõikepuhvrisse</translation>
    </message>
</context>
</TS>
