<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Nytt lösenord kopierat till urklipp</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Inget lösenord skapat; urklippet är oförändrat</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Inget nytt lösenord skapat; det förra har kopierats till urklipp igen</translation>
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
        <translation>Ett tomt lösenord: 0 bitar entropi</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bitar entropi</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>mindre än 1 bit entropi</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>cirka 1 bit entropi</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translation>
            <numerusform>cirka %n bit entropi</numerusform>
            <numerusform>cirka %n bitar entropi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Tillåt</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Alla tecken</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Dessa tecken:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Dessa tecken</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translation>gemener</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translation>VERSALER</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translation>Lösenordslängd:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translation>Lösenordslängd</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translation>Genererat lösenord</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translation>Skapar ett nytt lösenord och kopierar det till urklipp</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translation>Genererat lösenord</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillåt</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Alla tecken</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Dessa tecken:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Dessa tecken</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translation>gemener</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translation>VERSALER</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translation>Lösenordslängd:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translation>Lösenordslängd</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translation>Skapar ett nytt lösenord och kopierar det till urklipp</translation>
    </message>
</context>
</TS>
