<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Parolă nouă copiată în clipboard</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Nicio parolă generată; clipboardul a rămas neschimbat</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Nicio parolă nouă generată; cea anterioară a fost copiată din nou în clipboard</translation>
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
        <translation>Parolă goală: 0 biți de entropie</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 biți de entropie</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>mai puțin de 1 bit de entropie</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>aproximativ 1 bit de entropie</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropie&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ro.ts, PasswordGeneratorWidget &quot;Entropie: %1 bit&quot;); forms: 1, 2-19 (and numbers ending in 01-19), 20 and up (&quot;de biți&quot;)</translatorcomment>
        <translation>
            <numerusform>aproximativ %n bit de entropie</numerusform>
            <numerusform>aproximativ %n biți de entropie</numerusform>
            <numerusform>aproximativ %n de biți de entropie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Caractere permise</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Orice caracter</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Aceste caractere:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Aceste caractere</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;litere mici&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ro.ts, PasswordGeneratorWidget &quot;Lower-case letters&quot; = &quot;Litere mici&quot;)</translatorcomment>
        <translation>litere mici</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;LITERE MARI&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ro.ts, PasswordGeneratorWidget &quot;Upper-case letters&quot; = &quot;Litere mari&quot;)</translatorcomment>
        <translation>LITERE MARI</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;lungime&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ro.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Lungimea parolei&quot;, &quot;&amp;Lungime:&quot;)</translatorcomment>
        <translation>Lungimea parolei:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;lungime&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ro.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Lungimea parolei&quot;, &quot;&amp;Lungime:&quot;)</translatorcomment>
        <translation>Lungimea parolei</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;parolă&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ro.ts, PasswordGeneratorWidget &quot;Password&quot; = &quot;Parolă&quot;, &quot;Copiază parola&quot;)</translatorcomment>
        <translation>Parolă generată</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;clipboard&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ro.ts, AboutDialog &quot;Copiază în clipboard&quot;)</translatorcomment>
        <translation>Generează o parolă nouă și o copiază în clipboard</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;parolă&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ro.ts, PasswordGeneratorWidget &quot;Password&quot; = &quot;Parolă&quot;, &quot;Copiază parola&quot;)</translatorcomment>
        <translation>Parolă generată</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Caractere permise</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Orice caracter</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Aceste caractere:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Aceste caractere</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;litere mici&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ro.ts, PasswordGeneratorWidget &quot;Lower-case letters&quot; = &quot;Litere mici&quot;)</translatorcomment>
        <translation>litere mici</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;LITERE MARI&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ro.ts, PasswordGeneratorWidget &quot;Upper-case letters&quot; = &quot;Litere mari&quot;)</translatorcomment>
        <translation>LITERE MARI</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;lungime&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ro.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Lungimea parolei&quot;, &quot;&amp;Lungime:&quot;)</translatorcomment>
        <translation>Lungimea parolei:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;lungime&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ro.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Lungimea parolei&quot;, &quot;&amp;Lungime:&quot;)</translatorcomment>
        <translation>Lungimea parolei</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;clipboard&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ro.ts, AboutDialog &quot;Copiază în clipboard&quot;)</translatorcomment>
        <translation>Generează o parolă nouă și o copiază în clipboard</translation>
    </message>
</context>
</TS>
