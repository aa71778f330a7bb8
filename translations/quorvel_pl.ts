<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Nowe hasło skopiowano do schowka</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Nie utworzono hasła; schowek pozostał bez zmian</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Nie utworzono nowego hasła; poprzednie skopiowano ponownie do schowka</translation>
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
        <translation>Puste hasło: 0 bitów entropii</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bitów entropii</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>mniej niż 1 bit entropii</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>około 1 bitu entropii</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropia&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pl.ts, &quot;Entropia: %1 bity&quot;)</translatorcomment>
        <translation>
            <numerusform>około %n bitu entropii</numerusform>
            <numerusform>około %n bitów entropii</numerusform>
            <numerusform>około %n bitów entropii</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Dozwolone znaki</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Dowolny znak</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Te znaki:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Te znaki</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;małe litery&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pl.ts, &quot;Małe litery&quot;)</translatorcomment>
        <translation>małe litery</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;WIELKIE LITERY&quot;, the normative Polish term and the one GNOME&apos;s Polish catalogues use (orca pl.po, &quot;Uppercase&quot; = &quot;Wielkie litery&quot;; gtk30 pl.po, &quot;Wielkość liter&quot;); KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pl.ts) has the colloquial &quot;Duże litery&quot;</translatorcomment>
        <translation>WIELKIE LITERY</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;długość&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pl.ts, &quot;&amp;Długość:&quot;)</translatorcomment>
        <translation>Długość hasła:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;długość&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pl.ts, &quot;&amp;Długość:&quot;)</translatorcomment>
        <translation>Długość hasła</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;hasło&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pl.ts, PasswordGeneratorWidget &quot;Hasło:&quot;)</translatorcomment>
        <translation>Wygenerowane hasło</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;schowek&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pl.ts, QObject &quot;Skopiuj hasło wpisu do schowka.&quot;)</translatorcomment>
        <translation>Tworzy nowe hasło i kopiuje je do schowka</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;hasło&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pl.ts, PasswordGeneratorWidget &quot;Hasło:&quot;)</translatorcomment>
        <translation>Wygenerowane hasło</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Dozwolone znaki</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Dowolny znak</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Te znaki:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Te znaki</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;małe litery&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pl.ts, &quot;Małe litery&quot;)</translatorcomment>
        <translation>małe litery</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;WIELKIE LITERY&quot;, the normative Polish term and the one GNOME&apos;s Polish catalogues use (orca pl.po, &quot;Uppercase&quot; = &quot;Wielkie litery&quot;; gtk30 pl.po, &quot;Wielkość liter&quot;); KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pl.ts) has the colloquial &quot;Duże litery&quot;</translatorcomment>
        <translation>WIELKIE LITERY</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;długość&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pl.ts, &quot;&amp;Długość:&quot;)</translatorcomment>
        <translation>Długość hasła:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;długość&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pl.ts, &quot;&amp;Długość:&quot;)</translatorcomment>
        <translation>Długość hasła</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;schowek&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pl.ts, QObject &quot;Skopiuj hasło wpisu do schowka.&quot;)</translatorcomment>
        <translation>Tworzy nowe hasło i kopiuje je do schowka</translation>
    </message>
</context>
</TS>
