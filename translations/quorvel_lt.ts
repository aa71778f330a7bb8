<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Naujas slaptažodis nukopijuotas į iškarpinę</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Slaptažodis nesukurtas; iškarpinės turinys nepakeistas</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Naujas slaptažodis nesukurtas; ankstesnis vėl nukopijuotas į iškarpinę</translation>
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
        <translation>Tuščias slaptažodis: 0 bitų entropijos</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bitų entropijos</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>mažiau nei 1 bitas entropijos</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>maždaug 1 bitas entropijos</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropija&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_lt.ts, PasswordGeneratorWidget &quot;Entropy: %1 bit&quot; = &quot;Entropija: %1 bitų&quot;)</translatorcomment>
        <translation>
            <numerusform>maždaug %n bitas entropijos</numerusform>
            <numerusform>maždaug %n bitai entropijos</numerusform>
            <numerusform>maždaug %n bitų entropijos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Leidžiami simboliai</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Bet kuris simbolis</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Šie simboliai:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Šie simboliai</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;mažosios raidės&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_lt.ts, PasswordGeneratorWidget &quot;lower case&quot; = &quot;mažosios raidės&quot;)</translatorcomment>
        <translation>mažosios raidės</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;DIDŽIOSIOS RAIDĖS&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_lt.ts, PasswordGeneratorWidget &quot;UPPER CASE&quot; = &quot;DIDŽIOSIOS RAIDĖS&quot;)</translatorcomment>
        <translation>DIDŽIOSIOS RAIDĖS</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;ilgis&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_lt.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Slaptažodžio ilgis&quot;)</translatorcomment>
        <translation>Slaptažodžio ilgis:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;ilgis&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_lt.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Slaptažodžio ilgis&quot;)</translatorcomment>
        <translation>Slaptažodžio ilgis</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;slaptažodis&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_lt.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Sugeneruotas slaptažodis&quot;)</translatorcomment>
        <translation>Sugeneruotas slaptažodis</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;iškarpinė&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_lt.ts, AboutDialog &quot;Copy to clipboard&quot; = &quot;Kopijuoti į iškarpinę&quot;)</translatorcomment>
        <translation>Sukuria naują slaptažodį ir nukopijuoja jį į iškarpinę</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;slaptažodis&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_lt.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Sugeneruotas slaptažodis&quot;)</translatorcomment>
        <translation>Sugeneruotas slaptažodis</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Leidžiami simboliai</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Bet kuris simbolis</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Šie simboliai:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Šie simboliai</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;mažosios raidės&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_lt.ts, PasswordGeneratorWidget &quot;lower case&quot; = &quot;mažosios raidės&quot;)</translatorcomment>
        <translation>mažosios raidės</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;DIDŽIOSIOS RAIDĖS&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_lt.ts, PasswordGeneratorWidget &quot;UPPER CASE&quot; = &quot;DIDŽIOSIOS RAIDĖS&quot;)</translatorcomment>
        <translation>DIDŽIOSIOS RAIDĖS</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;ilgis&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_lt.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Slaptažodžio ilgis&quot;)</translatorcomment>
        <translation>Slaptažodžio ilgis:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;ilgis&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_lt.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Slaptažodžio ilgis&quot;)</translatorcomment>
        <translation>Slaptažodžio ilgis</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;iškarpinė&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_lt.ts, AboutDialog &quot;Copy to clipboard&quot; = &quot;Kopijuoti į iškarpinę&quot;)</translatorcomment>
        <translation>Sukuria naują slaptažodį ir nukopijuoja jį į iškarpinę</translation>
    </message>
</context>
</TS>
