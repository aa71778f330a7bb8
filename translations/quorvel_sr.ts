<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Нова лозинка је копирана у оставу</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Лозинка није направљена; садржај оставе није промењен</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Нова лозинка није направљена; претходна је поново копирана у оставу</translation>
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
        <translation>Празна лозинка: 0 битова ентропије</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 битова ентропије</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>мање од 1 бита ентропије</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>око 1 бит ентропије</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;ентропија&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sr.ts, PasswordGeneratorWidget &quot;Entropy: %1 bit&quot; = &quot;Ентропија: %1 бит&quot;)</translatorcomment>
        <translation>
            <numerusform>око %n бит ентропије</numerusform>
            <numerusform>око %n бита ентропије</numerusform>
            <numerusform>око %n битова ентропије</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Дозвољени знакови</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Било који знак</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Ови знакови:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Ови знакови</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;мала слова&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sr.ts, PasswordGeneratorWidget &quot;lower case&quot; = &quot;мала слова&quot;)</translatorcomment>
        <translation>мала слова</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;ВЕЛИКА СЛОВА&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sr.ts, PasswordGeneratorWidget &quot;UPPER CASE&quot; = &quot;ВЕЛИКА СЛОВА&quot;)</translatorcomment>
        <translation>ВЕЛИКА СЛОВА</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;дужина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sr.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Дужина лозинке&quot;)</translatorcomment>
        <translation>Дужина лозинке:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;дужина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sr.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Дужина лозинке&quot;)</translatorcomment>
        <translation>Дужина лозинке</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;лозинка&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sr.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Генерисана лозинка&quot;)</translatorcomment>
        <translation>Генерисана лозинка</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;остава&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sr.ts, ApplicationSettingsWidgetGeneral &quot;Hide window when copying to clipboard&quot; = &quot;Сакрити прозор приликом копирања у остави&quot;); GNOME&apos;s Orca catalogue (GNOME/orca, po/sr.po, &quot;Copied contents to clipboard.&quot; = &quot;Садржај је умножен у оставу.&quot;); Mozilla&apos;s Serbian catalogue has &quot;КР код је копиран у оставу.&quot;</translatorcomment>
        <translation>Прави нову лозинку и копира је у оставу</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;лозинка&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sr.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Генерисана лозинка&quot;)</translatorcomment>
        <translation>Генерисана лозинка</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Дозвољени знакови</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Било који знак</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Ови знакови:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Ови знакови</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;мала слова&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sr.ts, PasswordGeneratorWidget &quot;lower case&quot; = &quot;мала слова&quot;)</translatorcomment>
        <translation>мала слова</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;ВЕЛИКА СЛОВА&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sr.ts, PasswordGeneratorWidget &quot;UPPER CASE&quot; = &quot;ВЕЛИКА СЛОВА&quot;)</translatorcomment>
        <translation>ВЕЛИКА СЛОВА</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;дужина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sr.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Дужина лозинке&quot;)</translatorcomment>
        <translation>Дужина лозинке:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;дужина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sr.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Дужина лозинке&quot;)</translatorcomment>
        <translation>Дужина лозинке</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;остава&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_sr.ts, ApplicationSettingsWidgetGeneral &quot;Hide window when copying to clipboard&quot; = &quot;Сакрити прозор приликом копирања у остави&quot;); GNOME&apos;s Orca catalogue (GNOME/orca, po/sr.po, &quot;Copied contents to clipboard.&quot; = &quot;Садржај је умножен у оставу.&quot;); Mozilla&apos;s Serbian catalogue has &quot;КР код је копиран у оставу.&quot;</translatorcomment>
        <translation>Прави нову лозинку и копира је у оставу</translation>
    </message>
</context>
</TS>
