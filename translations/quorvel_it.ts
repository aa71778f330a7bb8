<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Nuova password copiata negli appunti</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Nessuna password creata; gli appunti restano invariati</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Nessuna nuova password creata; la precedente è stata ricopiata negli appunti</translation>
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
        <translation>Password vuota: 0 bit di entropia</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bit di entropia</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>meno di 1 bit di entropia</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>circa 1 bit di entropia</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropia&quot;, the mathematical term; not checked against a desktop catalogue</translatorcomment>
        <translation>
            <numerusform>circa %n bit di entropia</numerusform>
            <numerusform>circa %n bit di entropia</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Qualsiasi carattere</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Questi caratteri:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Questi caratteri</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;minuscole&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_it.ts, &quot;Lettere minuscole&quot;)</translatorcomment>
        <translation>minuscole</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;MAIUSCOLE&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_it.ts, &quot;Lettere maiuscole&quot;)</translatorcomment>
        <translation>MAIUSCOLE</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;lunghezza&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_it.ts, &quot;Lunghezza:&quot;)</translatorcomment>
        <translation>Lunghezza:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;lunghezza&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_it.ts, &quot;Lunghezza:&quot;)</translatorcomment>
        <translation>Lunghezza della password</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;password&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_it.ts, PasswordGeneratorWidget &quot;Password:&quot;)</translatorcomment>
        <translation>Password generata</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;appunti&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_it.ts, SettingsWidgetSecurity &quot;Pulisci appunti dopo&quot;)</translatorcomment>
        <translation>Crea una nuova password e la copia negli appunti</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;password&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_it.ts, PasswordGeneratorWidget &quot;Password:&quot;)</translatorcomment>
        <translation>Password generata</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Qualsiasi carattere</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Questi caratteri:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Questi caratteri</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;minuscole&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_it.ts, &quot;Lettere minuscole&quot;)</translatorcomment>
        <translation>minuscole</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;MAIUSCOLE&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_it.ts, &quot;Lettere maiuscole&quot;)</translatorcomment>
        <translation>MAIUSCOLE</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;lunghezza&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_it.ts, &quot;Lunghezza:&quot;)</translatorcomment>
        <translation>Lunghezza:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;lunghezza&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_it.ts, &quot;Lunghezza:&quot;)</translatorcomment>
        <translation>Lunghezza della password</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;appunti&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_it.ts, SettingsWidgetSecurity &quot;Pulisci appunti dopo&quot;)</translatorcomment>
        <translation>Crea una nuova password e la copia negli appunti</translation>
    </message>
</context>
</TS>
