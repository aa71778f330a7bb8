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
        <translation>Dozwolone</translation>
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
        <translation>małe litery</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translation>WIELKIE LITERY</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translation>Długość hasła:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translation>Długość hasła</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translation>Wygenerowane hasło</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translation>Tworzy nowe hasło i kopiuje je do schowka</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translation>Wygenerowane hasło</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Dozwolone</translation>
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
        <translation>małe litery</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translation>WIELKIE LITERY</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translation>Długość hasła:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translation>Długość hasła</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translation>Tworzy nowe hasło i kopiuje je do schowka</translation>
    </message>
</context>
</TS>
