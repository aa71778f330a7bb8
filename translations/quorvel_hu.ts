<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Új jelszó a vágólapra másolva</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Nem készült jelszó; a vágólap változatlan</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Nem készült új jelszó; az előző jelszó ismét a vágólapra másolva</translation>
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
        <translation>Üres jelszó: 0 bit entrópia</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bit entrópia</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>kevesebb mint 1 bit entrópia</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>körülbelül 1 bit entrópia</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entrópia&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_hu.ts, PasswordGeneratorWidget &quot;Entrópia: %1 bit&quot;); Hungarian keeps the noun singular after a number, so one form</translatorcomment>
        <translation>
            <numerusform>körülbelül %n bit entrópia</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Engedélyezett karakterek</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Bármely karakter</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Ezek a karakterek:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Ezek a karakterek</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;kisbetűk&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_hu.ts, PasswordGeneratorWidget &quot;Lower-case letters&quot; = &quot;Kisbetűk&quot;)</translatorcomment>
        <translation>kisbetűk</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;NAGYBETŰK&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_hu.ts, PasswordGeneratorWidget &quot;Upper-case letters&quot; = &quot;Nagybetűk&quot;)</translatorcomment>
        <translation>NAGYBETŰK</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;hossz&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_hu.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Jelszóhossz&quot;, &quot;&amp;Hossz:&quot;)</translatorcomment>
        <translation>Jelszóhossz:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;hossz&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_hu.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Jelszóhossz&quot;, &quot;&amp;Hossz:&quot;)</translatorcomment>
        <translation>Jelszóhossz</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;jelszó&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_hu.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Előállított jelszó&quot;)</translatorcomment>
        <translation>Előállított jelszó</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;vágólap&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_hu.ts, ApplicationSettingsWidgetGeneral &quot;Ablak elrejtése a vágólapra történő másoláskor&quot;)</translatorcomment>
        <translation>Új jelszót állít elő, és a vágólapra másolja</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;jelszó&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_hu.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Előállított jelszó&quot;)</translatorcomment>
        <translation>Előállított jelszó</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Engedélyezett karakterek</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Bármely karakter</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Ezek a karakterek:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Ezek a karakterek</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;kisbetűk&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_hu.ts, PasswordGeneratorWidget &quot;Lower-case letters&quot; = &quot;Kisbetűk&quot;)</translatorcomment>
        <translation>kisbetűk</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;NAGYBETŰK&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_hu.ts, PasswordGeneratorWidget &quot;Upper-case letters&quot; = &quot;Nagybetűk&quot;)</translatorcomment>
        <translation>NAGYBETŰK</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;hossz&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_hu.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Jelszóhossz&quot;, &quot;&amp;Hossz:&quot;)</translatorcomment>
        <translation>Jelszóhossz:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;hossz&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_hu.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Jelszóhossz&quot;, &quot;&amp;Hossz:&quot;)</translatorcomment>
        <translation>Jelszóhossz</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;vágólap&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_hu.ts, ApplicationSettingsWidgetGeneral &quot;Ablak elrejtése a vágólapra történő másoláskor&quot;)</translatorcomment>
        <translation>Új jelszót állít elő, és a vágólapra másolja</translation>
    </message>
</context>
</TS>
