<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Ny adgangskode kopieret til udklipsholderen</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Der blev ikke oprettet nogen adgangskode; udklipsholderen er uændret</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Der blev ikke oprettet nogen ny adgangskode; den forrige er kopieret til udklipsholderen igen</translation>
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
        <translation>Tom adgangskode: 0 bit entropi</translation>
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
        <translation>omkring 1 bit entropi</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropi&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_da.ts, PasswordGeneratorWidget &quot;Entropi: %1 bit&quot;); &quot;bit&quot; keeps its form in the plural, as there</translatorcomment>
        <translation>
            <numerusform>omkring %n bit entropi</numerusform>
            <numerusform>omkring %n bit entropi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Tilladte tegn</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Alle tegn</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Disse tegn:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Disse tegn</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;små bogstaver&quot;, KeePassXC&apos;s older Danish catalogue (keepassxreboot/keepassxc, share/translations/keepassx_da.ts, PasswordGeneratorWidget &quot;Små Bogstaver&quot;; keepassxc_da.ts leaves &quot;Lower-case letters&quot; untranslated)</translatorcomment>
        <translation>små bogstaver</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;STORE BOGSTAVER&quot;, KeePassXC&apos;s older Danish catalogue (keepassxreboot/keepassxc, share/translations/keepassx_da.ts, PasswordGeneratorWidget &quot;Store Bogstaver&quot;; keepassxc_da.ts leaves &quot;Upper-case letters&quot; untranslated)</translatorcomment>
        <translation>STORE BOGSTAVER</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;længde&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_da.ts, PasswordGeneratorWidget &quot;&amp;Længde:&quot;, &quot;Password length&quot; = &quot;Længde af adgangskode&quot;)</translatorcomment>
        <translation>Adgangskodens længde:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;længde&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_da.ts, PasswordGeneratorWidget &quot;&amp;Længde:&quot;, &quot;Password length&quot; = &quot;Længde af adgangskode&quot;)</translatorcomment>
        <translation>Adgangskodens længde</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;adgangskode&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_da.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Genereret adgangskode&quot;)</translatorcomment>
        <translation>Genereret adgangskode</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;udklipsholder&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_da.ts, AboutDialog &quot;Kopiér til udklipsholder&quot;); &quot;oprette&quot; for making a new one, as Qt&apos;s own Danish catalogue writes it (qtbase_da, QFileDialog &quot;Create New Folder&quot; = &quot;Opret ny mappe&quot;)</translatorcomment>
        <translation>Opretter en ny adgangskode og kopierer den til udklipsholderen</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;adgangskode&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_da.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Genereret adgangskode&quot;)</translatorcomment>
        <translation>Genereret adgangskode</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tilladte tegn</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Alle tegn</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Disse tegn:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Disse tegn</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;små bogstaver&quot;, KeePassXC&apos;s older Danish catalogue (keepassxreboot/keepassxc, share/translations/keepassx_da.ts, PasswordGeneratorWidget &quot;Små Bogstaver&quot;; keepassxc_da.ts leaves &quot;Lower-case letters&quot; untranslated)</translatorcomment>
        <translation>små bogstaver</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;STORE BOGSTAVER&quot;, KeePassXC&apos;s older Danish catalogue (keepassxreboot/keepassxc, share/translations/keepassx_da.ts, PasswordGeneratorWidget &quot;Store Bogstaver&quot;; keepassxc_da.ts leaves &quot;Upper-case letters&quot; untranslated)</translatorcomment>
        <translation>STORE BOGSTAVER</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;længde&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_da.ts, PasswordGeneratorWidget &quot;&amp;Længde:&quot;, &quot;Password length&quot; = &quot;Længde af adgangskode&quot;)</translatorcomment>
        <translation>Adgangskodens længde:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;længde&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_da.ts, PasswordGeneratorWidget &quot;&amp;Længde:&quot;, &quot;Password length&quot; = &quot;Længde af adgangskode&quot;)</translatorcomment>
        <translation>Adgangskodens længde</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;udklipsholder&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_da.ts, AboutDialog &quot;Kopiér til udklipsholder&quot;); &quot;oprette&quot; for making a new one, as Qt&apos;s own Danish catalogue writes it (qtbase_da, QFileDialog &quot;Create New Folder&quot; = &quot;Opret ny mappe&quot;)</translatorcomment>
        <translation>Opretter en ny adgangskode og kopierer den til udklipsholderen</translation>
    </message>
</context>
</TS>
