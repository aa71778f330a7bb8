<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Nytt passord kopiert til utklippstavlen</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Ikke noe passord laget; utklippstavlen er uendret</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Ikke noe nytt passord laget; det forrige er kopiert til utklippstavlen igjen</translation>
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
        <translation>Tomt passord: 0 bit entropi</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bit entropi</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>under 1 bit entropi</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>omtrent 1 bit entropi</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropi&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nb.ts, PasswordGeneratorWidget &quot;Entropi: %1 bit&quot;); &quot;bit&quot; keeps its form in the plural, as there</translatorcomment>
        <translation>
            <numerusform>omtrent %n bit entropi</numerusform>
            <numerusform>omtrent %n bit entropi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Tillatte tegn</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Alle tegn</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Disse tegnene:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Disse tegnene</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;små bokstaver&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nb.ts, PasswordGeneratorWidget &quot;Små bokstaver&quot;)</translatorcomment>
        <translation>små bokstaver</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;STORE BOKSTAVER&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nb.ts, PasswordGeneratorWidget &quot;Store bokstaver&quot;)</translatorcomment>
        <translation>STORE BOKSTAVER</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;lengde&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nb.ts, PasswordGeneratorWidget &quot;&amp;Lengde&quot;; QObject &quot;Lengde på det genererte passordet.&quot;)</translatorcomment>
        <translation>Passordlengde:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;lengde&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nb.ts, PasswordGeneratorWidget &quot;&amp;Lengde&quot;; QObject &quot;Lengde på det genererte passordet.&quot;)</translatorcomment>
        <translation>Passordlengde</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;passord&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nb.ts, PasswordGeneratorWidget &quot;Passord:&quot;)</translatorcomment>
        <translation>Generert passord</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;utklippstavle&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nb.ts, QObject &quot;Kopier passordet i oppføringa til utklippstavlen.&quot;)</translatorcomment>
        <translation>Lager et nytt passord og kopierer det til utklippstavlen</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;passord&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nb.ts, PasswordGeneratorWidget &quot;Passord:&quot;)</translatorcomment>
        <translation>Generert passord</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillatte tegn</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Alle tegn</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Disse tegnene:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Disse tegnene</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;små bokstaver&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nb.ts, PasswordGeneratorWidget &quot;Små bokstaver&quot;)</translatorcomment>
        <translation>små bokstaver</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;STORE BOKSTAVER&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nb.ts, PasswordGeneratorWidget &quot;Store bokstaver&quot;)</translatorcomment>
        <translation>STORE BOKSTAVER</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;lengde&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nb.ts, PasswordGeneratorWidget &quot;&amp;Lengde&quot;; QObject &quot;Lengde på det genererte passordet.&quot;)</translatorcomment>
        <translation>Passordlengde:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;lengde&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nb.ts, PasswordGeneratorWidget &quot;&amp;Lengde&quot;; QObject &quot;Lengde på det genererte passordet.&quot;)</translatorcomment>
        <translation>Passordlengde</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;utklippstavle&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nb.ts, QObject &quot;Kopier passordet i oppføringa til utklippstavlen.&quot;)</translatorcomment>
        <translation>Lager et nytt passord og kopierer det til utklippstavlen</translation>
    </message>
</context>
</TS>
