<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Nové heslo bolo skopírované do schránky</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Heslo nebolo vytvorené; obsah schránky sa nezmenil</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Nové heslo nebolo vytvorené; predchádzajúce bolo znova skopírované do schránky</translation>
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
        <translation>Prázdne heslo: 0 bitov entropie</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bitov entropie</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>menej ako 1 bit entropie</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>približne 1 bit entropie</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropia&quot;, the standard Slovak term of information theory; KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sk.ts, QObject &quot;Entropy %1&quot; = &quot;Náhodnosť %1&quot;) has the looser &quot;náhodnosť&quot; (randomness), which reads oddly with &quot;bitov&quot;</translatorcomment>
        <translation>
            <numerusform>približne %n bit entropie</numerusform>
            <numerusform>približne %n bity entropie</numerusform>
            <numerusform>približne %n bitov entropie</numerusform>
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
        <translation>Ľubovoľný znak</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Tieto znaky:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Tieto znaky</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;malé písmená&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sk.ts, QObject &quot;Use lowercase characters&quot; = &quot;Požiť malé písmená&quot;)</translatorcomment>
        <translation>malé písmená</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;VEĽKÉ PÍSMENÁ&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sk.ts, QObject &quot;Use uppercase characters&quot; = &quot;Použiť veľké písmená&quot;)</translatorcomment>
        <translation>VEĽKÉ PÍSMENÁ</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;dĺžka&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sk.ts, QObject &quot;Length of the generated password&quot; = &quot;Dĺžka generovaného hesla&quot;)</translatorcomment>
        <translation>Dĺžka hesla:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;dĺžka&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sk.ts, QObject &quot;Length of the generated password&quot; = &quot;Dĺžka generovaného hesla&quot;)</translatorcomment>
        <translation>Dĺžka hesla</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;heslo&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sk.ts, QObject &quot;Password&quot; = &quot;Heslo&quot;, &quot;Generate a new random password.&quot; = &quot;Generovať nové náhodné heslo.&quot;)</translatorcomment>
        <translation>Vygenerované heslo</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;schránka&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sk.ts, QObject &quot;Clipboard cleared!&quot; = &quot;Schránka vymazaná!&quot;)</translatorcomment>
        <translation>Vytvorí nové heslo a skopíruje ho do schránky</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;heslo&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sk.ts, QObject &quot;Password&quot; = &quot;Heslo&quot;, &quot;Generate a new random password.&quot; = &quot;Generovať nové náhodné heslo.&quot;)</translatorcomment>
        <translation>Vygenerované heslo</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Povolené znaky</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Ľubovoľný znak</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Tieto znaky:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Tieto znaky</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;malé písmená&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sk.ts, QObject &quot;Use lowercase characters&quot; = &quot;Požiť malé písmená&quot;)</translatorcomment>
        <translation>malé písmená</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;VEĽKÉ PÍSMENÁ&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sk.ts, QObject &quot;Use uppercase characters&quot; = &quot;Použiť veľké písmená&quot;)</translatorcomment>
        <translation>VEĽKÉ PÍSMENÁ</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;dĺžka&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sk.ts, QObject &quot;Length of the generated password&quot; = &quot;Dĺžka generovaného hesla&quot;)</translatorcomment>
        <translation>Dĺžka hesla:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;dĺžka&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sk.ts, QObject &quot;Length of the generated password&quot; = &quot;Dĺžka generovaného hesla&quot;)</translatorcomment>
        <translation>Dĺžka hesla</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;schránka&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sk.ts, QObject &quot;Clipboard cleared!&quot; = &quot;Schránka vymazaná!&quot;)</translatorcomment>
        <translation>Vytvorí nové heslo a skopíruje ho do schránky</translation>
    </message>
</context>
</TS>
