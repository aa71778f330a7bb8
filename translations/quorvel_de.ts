<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Neues Passwort in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Kein Passwort erzeugt; die Zwischenablage ist unverändert</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Kein neues Passwort erzeugt; das vorherige erneut in die Zwischenablage kopiert</translation>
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
        <translation>Ein leeres Passwort: 0 Bit Entropie</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 Bit Entropie</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>weniger als 1 Bit Entropie</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>etwa 1 Bit Entropie</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translation>
            <numerusform>etwa %n Bit Entropie</numerusform>
            <numerusform>etwa %n Bit Entropie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Zulassen</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Beliebige Zeichen</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Diese Zeichen:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Diese Zeichen</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translation>kleinbuchstaben</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translation>GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translation>Passwortlänge:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translation>Passwortlänge</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translation>Erzeugtes Passwort</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translation>Erzeugt ein neues Passwort und kopiert es in die Zwischenablage</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translation>Erzeugtes Passwort</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zulassen</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Beliebige Zeichen</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Diese Zeichen:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Diese Zeichen</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translation>kleinbuchstaben</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translation>GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translation>Passwortlänge:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translation>Passwortlänge</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translation>Erzeugt ein neues Passwort und kopiert es in die Zwischenablage</translation>
    </message>
</context>
</TS>
