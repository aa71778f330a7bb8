<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>S&apos;ha copiat una contrasenya nova al porta-retalls</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>No s&apos;ha generat cap contrasenya; el porta-retalls no ha canviat</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>No s&apos;ha generat cap contrasenya nova; s&apos;ha tornat a copiar l&apos;anterior al porta-retalls</translation>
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
        <translation>Contrasenya buida: 0 bits d&apos;entropia</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bits d&apos;entropia</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>menys d&apos;1 bit d&apos;entropia</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>aproximadament 1 bit d&apos;entropia</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropia&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ca.ts, PasswordGeneratorWidget &quot;Entropia: %1 bit(s)&quot;)</translatorcomment>
        <translation>
            <numerusform>aproximadament %n bit d&apos;entropia</numerusform>
            <numerusform>aproximadament %n bits d&apos;entropia</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Caràcters permesos</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Qualsevol caràcter</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Aquests caràcters:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Aquests caràcters</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;minúscules&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ca.ts, PasswordGeneratorWidget &quot;lower case&quot; = &quot;minúscules&quot;)</translatorcomment>
        <translation>minúscules</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;MAJÚSCULES&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ca.ts, PasswordGeneratorWidget &quot;UPPER CASE&quot; = &quot;MAJÚSCULES&quot;)</translatorcomment>
        <translation>MAJÚSCULES</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;longitud&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ca.ts, PasswordGeneratorWidget &quot;&amp;Longitud:&quot;; QObject &quot;Longitud de la contrasenya generada&quot;)</translatorcomment>
        <translation>Longitud de la contrasenya:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;longitud&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ca.ts, PasswordGeneratorWidget &quot;&amp;Longitud:&quot;; QObject &quot;Longitud de la contrasenya generada&quot;)</translatorcomment>
        <translation>Longitud de la contrasenya</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;contrasenya&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ca.ts, PasswordGeneratorWidget &quot;Password&quot; = &quot;Contrasenya&quot;, &quot;Copia la contrasenya&quot;)</translatorcomment>
        <translation>Contrasenya generada</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;porta-retalls&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ca.ts, AboutDialog &quot;Copia al porta-retalls&quot;)</translatorcomment>
        <translation>Genera una contrasenya nova i la copia al porta-retalls</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;contrasenya&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ca.ts, PasswordGeneratorWidget &quot;Password&quot; = &quot;Contrasenya&quot;, &quot;Copia la contrasenya&quot;)</translatorcomment>
        <translation>Contrasenya generada</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Caràcters permesos</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Qualsevol caràcter</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Aquests caràcters:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Aquests caràcters</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;minúscules&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ca.ts, PasswordGeneratorWidget &quot;lower case&quot; = &quot;minúscules&quot;)</translatorcomment>
        <translation>minúscules</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;MAJÚSCULES&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ca.ts, PasswordGeneratorWidget &quot;UPPER CASE&quot; = &quot;MAJÚSCULES&quot;)</translatorcomment>
        <translation>MAJÚSCULES</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;longitud&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ca.ts, PasswordGeneratorWidget &quot;&amp;Longitud:&quot;; QObject &quot;Longitud de la contrasenya generada&quot;)</translatorcomment>
        <translation>Longitud de la contrasenya:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;longitud&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ca.ts, PasswordGeneratorWidget &quot;&amp;Longitud:&quot;; QObject &quot;Longitud de la contrasenya generada&quot;)</translatorcomment>
        <translation>Longitud de la contrasenya</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;porta-retalls&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ca.ts, AboutDialog &quot;Copia al porta-retalls&quot;)</translatorcomment>
        <translation>Genera una contrasenya nova i la copia al porta-retalls</translation>
    </message>
</context>
</TS>
