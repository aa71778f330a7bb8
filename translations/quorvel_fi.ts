<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Uusi salasana kopioitu leikepöydälle</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Salasanaa ei luotu; leikepöytä on ennallaan</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Uutta salasanaa ei luotu; edellinen kopioitu uudelleen leikepöydälle</translation>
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
        <translation>Tyhjä salasana: 0 bittiä entropiaa</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bittiä entropiaa</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>alle 1 bitti entropiaa</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>noin 1 bitti entropiaa</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropia&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fi.ts, PasswordGeneratorWidget &quot;Entropia: %1 bit&quot;)</translatorcomment>
        <translation>
            <numerusform>noin %n bitti entropiaa</numerusform>
            <numerusform>noin %n bittiä entropiaa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Sallitut merkit</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Mikä tahansa merkki</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Nämä merkit:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Nämä merkit</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;pienet kirjaimet&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fi.ts, PasswordGeneratorWidget &quot;Lower-case letters&quot; = &quot;Pienet kirjaimet&quot;)</translatorcomment>
        <translation>pienet kirjaimet</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;ISOT KIRJAIMET&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fi.ts, PasswordGeneratorWidget &quot;Upper-case letters&quot; = &quot;Isot kirjaimet&quot;)</translatorcomment>
        <translation>ISOT KIRJAIMET</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;pituus&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fi.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Salasanan pituus&quot;, &quot;&amp;Pituus:&quot;)</translatorcomment>
        <translation>Salasanan pituus:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;pituus&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fi.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Salasanan pituus&quot;, &quot;&amp;Pituus:&quot;)</translatorcomment>
        <translation>Salasanan pituus</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;salasana&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fi.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Luotu salasana&quot;)</translatorcomment>
        <translation>Luotu salasana</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;leikepöytä&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fi.ts, MainWindow &quot;Kopioi salasana leikepöydälle&quot;)</translatorcomment>
        <translation>Luo uuden salasanan ja kopioi sen leikepöydälle</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;salasana&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fi.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Luotu salasana&quot;)</translatorcomment>
        <translation>Luotu salasana</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Sallitut merkit</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Mikä tahansa merkki</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Nämä merkit:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Nämä merkit</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;pienet kirjaimet&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fi.ts, PasswordGeneratorWidget &quot;Lower-case letters&quot; = &quot;Pienet kirjaimet&quot;)</translatorcomment>
        <translation>pienet kirjaimet</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;ISOT KIRJAIMET&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fi.ts, PasswordGeneratorWidget &quot;Upper-case letters&quot; = &quot;Isot kirjaimet&quot;)</translatorcomment>
        <translation>ISOT KIRJAIMET</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;pituus&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fi.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Salasanan pituus&quot;, &quot;&amp;Pituus:&quot;)</translatorcomment>
        <translation>Salasanan pituus:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;pituus&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fi.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Salasanan pituus&quot;, &quot;&amp;Pituus:&quot;)</translatorcomment>
        <translation>Salasanan pituus</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;leikepöytä&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_fi.ts, MainWindow &quot;Kopioi salasana leikepöydälle&quot;)</translatorcomment>
        <translation>Luo uuden salasanan ja kopioi sen leikepöydälle</translation>
    </message>
</context>
</TS>
