<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Nieuw wachtwoord naar het klembord gekopieerd</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Geen wachtwoord gemaakt; het klembord is niet gewijzigd</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Geen nieuw wachtwoord gemaakt; het vorige is opnieuw naar het klembord gekopieerd</translation>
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
        <translation>Een leeg wachtwoord: 0 bits entropie</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bits entropie</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>minder dan 1 bit entropie</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>ongeveer 1 bit entropie</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropie&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nl_NL.ts, &quot;Entropie: %1 bit&quot;)</translatorcomment>
        <translation>
            <numerusform>ongeveer %n bit entropie</numerusform>
            <numerusform>ongeveer %n bits entropie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Elk teken</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Deze tekens:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Deze tekens</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;kleine letters&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nl_NL.ts, &quot;Kleine letters&quot;)</translatorcomment>
        <translation>kleine letters</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;HOOFDLETTERS&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nl_NL.ts, &quot;Hoofdletters&quot;)</translatorcomment>
        <translation>HOOFDLETTERS</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;lengte&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nl_NL.ts, &quot;&amp;Lengte:&quot;)</translatorcomment>
        <translation>Wachtwoordlengte:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;lengte&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nl_NL.ts, &quot;&amp;Lengte:&quot;)</translatorcomment>
        <translation>Wachtwoordlengte</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;wachtwoord&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nl_NL.ts, PasswordGeneratorWidget &quot;Wachtwoord:&quot;)</translatorcomment>
        <translation>Gegenereerd wachtwoord</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;klembord&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nl_NL.ts, QObject &quot;Kopieer een gebruikerswachtwoord naar het klembord.&quot;)</translatorcomment>
        <translation>Maakt een nieuw wachtwoord en kopieert het naar het klembord</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;wachtwoord&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nl_NL.ts, PasswordGeneratorWidget &quot;Wachtwoord:&quot;)</translatorcomment>
        <translation>Gegenereerd wachtwoord</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Elk teken</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Deze tekens:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Deze tekens</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;kleine letters&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nl_NL.ts, &quot;Kleine letters&quot;)</translatorcomment>
        <translation>kleine letters</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;HOOFDLETTERS&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nl_NL.ts, &quot;Hoofdletters&quot;)</translatorcomment>
        <translation>HOOFDLETTERS</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;lengte&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nl_NL.ts, &quot;&amp;Lengte:&quot;)</translatorcomment>
        <translation>Wachtwoordlengte:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;lengte&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nl_NL.ts, &quot;&amp;Lengte:&quot;)</translatorcomment>
        <translation>Wachtwoordlengte</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;klembord&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_nl_NL.ts, QObject &quot;Kopieer een gebruikerswachtwoord naar het klembord.&quot;)</translatorcomment>
        <translation>Maakt een nieuw wachtwoord en kopieert het naar het klembord</translation>
    </message>
</context>
</TS>
