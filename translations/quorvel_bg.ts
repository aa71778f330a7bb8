<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Новата парола е копирана в буфера за обмен</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Не е създадена парола; буферът за обмен не е променен</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Не е създадена нова парола; предишната е копирана отново в буфера за обмен</translation>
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
        <translation>Празна парола: 0 бита ентропия</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 бита ентропия</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>по-малко от 1 бит ентропия</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>около 1 бит ентропия</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;ентропия&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_bg.ts, PasswordGeneratorWidget &quot;Entropy: %1 bit&quot; = &quot;Ентропия: %1 бита&quot;)</translatorcomment>
        <translation>
            <numerusform>около %n бит ентропия</numerusform>
            <numerusform>около %n бита ентропия</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Разрешени знаци</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Произволен знак</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Тези знаци:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Тези знаци</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;малки букви&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_bg.ts, PasswordGeneratorWidget &quot;Lower-case letters&quot; = &quot;Малки букви&quot;)</translatorcomment>
        <translation>малки букви</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;ГЛАВНИ БУКВИ&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_bg.ts, PasswordGeneratorWidget &quot;UPPER CASE&quot; = &quot;ГЛАВНИ БУКВИ&quot;)</translatorcomment>
        <translation>ГЛАВНИ БУКВИ</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;дължина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_bg.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Дължина на паролата&quot;)</translatorcomment>
        <translation>Дължина на паролата:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;дължина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_bg.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Дължина на паролата&quot;)</translatorcomment>
        <translation>Дължина на паролата</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;парола&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_bg.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Генерирана парола&quot;)</translatorcomment>
        <translation>Генерирана парола</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;буфер за обмен&quot;, GNOME&apos;s Orca catalogue (GNOME/orca, po/bg.po, &quot;Copied contents to clipboard.&quot; = &quot;Съдържанието е копирано в буфера за обмен.&quot;), also WebKitGTK&apos;s (&quot;JavaScript да има достъп до буфера за обмен&quot;); KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_bg.ts, AboutDialog &quot;Copy to clipboard&quot; = &quot;Копиране в междинната памет&quot;, elsewhere &quot;клипборда&quot;) is not consistent</translatorcomment>
        <translation>Създава нова парола и я копира в буфера за обмен</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;парола&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_bg.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Генерирана парола&quot;)</translatorcomment>
        <translation>Генерирана парола</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешени знаци</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Произволен знак</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Тези знаци:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Тези знаци</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;малки букви&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_bg.ts, PasswordGeneratorWidget &quot;Lower-case letters&quot; = &quot;Малки букви&quot;)</translatorcomment>
        <translation>малки букви</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;ГЛАВНИ БУКВИ&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_bg.ts, PasswordGeneratorWidget &quot;UPPER CASE&quot; = &quot;ГЛАВНИ БУКВИ&quot;)</translatorcomment>
        <translation>ГЛАВНИ БУКВИ</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;дължина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_bg.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Дължина на паролата&quot;)</translatorcomment>
        <translation>Дължина на паролата:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;дължина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_bg.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Дължина на паролата&quot;)</translatorcomment>
        <translation>Дължина на паролата</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;буфер за обмен&quot;, GNOME&apos;s Orca catalogue (GNOME/orca, po/bg.po, &quot;Copied contents to clipboard.&quot; = &quot;Съдържанието е копирано в буфера за обмен.&quot;), also WebKitGTK&apos;s (&quot;JavaScript да има достъп до буфера за обмен&quot;); KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_bg.ts, AboutDialog &quot;Copy to clipboard&quot; = &quot;Копиране в междинната памет&quot;, elsewhere &quot;клипборда&quot;) is not consistent</translatorcomment>
        <translation>Създава нова парола и я копира в буфера за обмен</translation>
    </message>
</context>
</TS>
