<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Novo geslo je kopirano v odložišče</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Geslo ni bilo ustvarjeno; vsebina odložišča je nespremenjena</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Novo geslo ni bilo ustvarjeno; prejšnje je znova kopirano v odložišče</translation>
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
        <translation>Prazno geslo: 0 bitov entropije</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bitov entropije</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>manj kot 1 bit entropije</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>približno 1 bit entropije</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropija&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sl.ts, PasswordGeneratorWidget &quot;Entropy: %1 bit&quot; = &quot;Entropija: %1 bit&quot;)</translatorcomment>
        <translation>
            <numerusform>približno %n bit entropije</numerusform>
            <numerusform>približno %n bita entropije</numerusform>
            <numerusform>približno %n biti entropije</numerusform>
            <numerusform>približno %n bitov entropije</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Dovoljeni znaki</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Kateri koli znak</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Ti znaki:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Ti znaki</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;male črke&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sl.ts, PasswordGeneratorWidget &quot;lower case&quot; = &quot;male črke&quot;)</translatorcomment>
        <translation>male črke</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;VELIKE ČRKE&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sl.ts, PasswordGeneratorWidget &quot;Upper-case letters&quot; = &quot;Velike črke&quot;; its &quot;UPPER CASE&quot; = &quot;Velike črke&quot; drops the capitals)</translatorcomment>
        <translation>VELIKE ČRKE</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;dolžina&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sl.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Dolžina gesla&quot;)</translatorcomment>
        <translation>Dolžina gesla:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;dolžina&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sl.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Dolžina gesla&quot;)</translatorcomment>
        <translation>Dolžina gesla</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;geslo&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sl.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Ustvarjeno geslo&quot;)</translatorcomment>
        <translation>Ustvarjeno geslo</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;odložišče&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sl.ts, AboutDialog &quot;Copy to clipboard&quot; = &quot;Kopiraj v odložišče&quot;)</translatorcomment>
        <translation>Ustvari novo geslo in ga kopira v odložišče</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;geslo&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sl.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Ustvarjeno geslo&quot;)</translatorcomment>
        <translation>Ustvarjeno geslo</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Dovoljeni znaki</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Kateri koli znak</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Ti znaki:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Ti znaki</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;male črke&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sl.ts, PasswordGeneratorWidget &quot;lower case&quot; = &quot;male črke&quot;)</translatorcomment>
        <translation>male črke</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;VELIKE ČRKE&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sl.ts, PasswordGeneratorWidget &quot;Upper-case letters&quot; = &quot;Velike črke&quot;; its &quot;UPPER CASE&quot; = &quot;Velike črke&quot; drops the capitals)</translatorcomment>
        <translation>VELIKE ČRKE</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;dolžina&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sl.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Dolžina gesla&quot;)</translatorcomment>
        <translation>Dolžina gesla:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;dolžina&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sl.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Dolžina gesla&quot;)</translatorcomment>
        <translation>Dolžina gesla</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;odložišče&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sl.ts, AboutDialog &quot;Copy to clipboard&quot; = &quot;Kopiraj v odložišče&quot;)</translatorcomment>
        <translation>Ustvari novo geslo in ga kopira v odložišče</translation>
    </message>
</context>
</TS>
