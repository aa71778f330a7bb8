<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Nové heslo bylo zkopírováno do schránky</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Heslo nebylo vytvořeno; obsah schránky se nezměnil</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Nové heslo nebylo vytvořeno; předchozí bylo znovu zkopírováno do schránky</translation>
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
        <translation>Prázdné heslo: 0 bitů entropie</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bitů entropie</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>méně než 1 bit entropie</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>přibližně 1 bit entropie</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropie&quot;, the standard Czech term of information theory; KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_cs.ts, PasswordGeneratorWidget &quot;Entropy: %1 bit&quot; = &quot;Nahodilost: %1 bitů&quot;) has the looser &quot;nahodilost&quot; (randomness), which reads oddly with &quot;bitů&quot;</translatorcomment>
        <translation>
            <numerusform>přibližně %n bit entropie</numerusform>
            <numerusform>přibližně %n bity entropie</numerusform>
            <numerusform>přibližně %n bitů entropie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Povolené znaky</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Libovolný znak</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Tyto znaky:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Tyto znaky</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;malá písmena&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_cs.ts, PasswordGeneratorWidget &quot;lower case&quot; = &quot;malá písmena&quot;, &quot;Lower-case letters&quot; = &quot;Malá písmena&quot;)</translatorcomment>
        <translation>malá písmena</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;VELKÁ PÍSMENA&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_cs.ts, PasswordGeneratorWidget &quot;UPPER CASE&quot; = &quot;VELKÁ PÍSMENA&quot;, &quot;Upper-case letters&quot; = &quot;Velká písmena&quot;)</translatorcomment>
        <translation>VELKÁ PÍSMENA</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;délka&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_cs.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Délka hesla&quot;)</translatorcomment>
        <translation>Délka hesla:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;délka&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_cs.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Délka hesla&quot;)</translatorcomment>
        <translation>Délka hesla</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;heslo&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_cs.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Vytvořené heslo&quot;)</translatorcomment>
        <translation>Vytvořené heslo</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;schránka&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_cs.ts, AboutDialog &quot;Copy to clipboard&quot; = &quot;Zkopírovat do schránky&quot;)</translatorcomment>
        <translation>Vytvoří nové heslo a zkopíruje ho do schránky</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;heslo&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_cs.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Vytvořené heslo&quot;)</translatorcomment>
        <translation>Vytvořené heslo</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Povolené znaky</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Libovolný znak</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Tyto znaky:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Tyto znaky</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;malá písmena&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_cs.ts, PasswordGeneratorWidget &quot;lower case&quot; = &quot;malá písmena&quot;, &quot;Lower-case letters&quot; = &quot;Malá písmena&quot;)</translatorcomment>
        <translation>malá písmena</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;VELKÁ PÍSMENA&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_cs.ts, PasswordGeneratorWidget &quot;UPPER CASE&quot; = &quot;VELKÁ PÍSMENA&quot;, &quot;Upper-case letters&quot; = &quot;Velká písmena&quot;)</translatorcomment>
        <translation>VELKÁ PÍSMENA</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;délka&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_cs.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Délka hesla&quot;)</translatorcomment>
        <translation>Délka hesla:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;délka&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_cs.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Délka hesla&quot;)</translatorcomment>
        <translation>Délka hesla</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;schránka&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_cs.ts, AboutDialog &quot;Copy to clipboard&quot; = &quot;Zkopírovat do schránky&quot;)</translatorcomment>
        <translation>Vytvoří nové heslo a zkopíruje ho do schránky</translation>
    </message>
</context>
</TS>
