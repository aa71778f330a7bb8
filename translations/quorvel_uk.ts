<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Новий пароль скопійовано до буфера обміну</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Пароль не створено; буфер обміну не змінено</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Новий пароль не створено; попередній знову скопійовано до буфера обміну</translation>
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
        <translation>Порожній пароль: 0 бітів ентропії</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 бітів ентропії</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>менше 1 біта ентропії</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>близько 1 біта ентропії</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;ентропія&quot;, the mathematical term; not checked against a desktop catalogue</translatorcomment>
        <translation>
            <numerusform>близько %n біта ентропії</numerusform>
            <numerusform>близько %n бітів ентропії</numerusform>
            <numerusform>близько %n бітів ентропії</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Дозволити</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Будь-який символ</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Ці символи:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Ці символи</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;малі літери&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_uk.ts, &quot;Малі літери&quot;)</translatorcomment>
        <translation>малі літери</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;ВЕЛИКІ ЛІТЕРИ&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_uk.ts, &quot;Великі літери&quot;)</translatorcomment>
        <translation>ВЕЛИКІ ЛІТЕРИ</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;довжина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_uk.ts, &quot;Довжина:&quot;)</translatorcomment>
        <translation>Довжина пароля:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;довжина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_uk.ts, &quot;Довжина:&quot;)</translatorcomment>
        <translation>Довжина пароля</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;пароль&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_uk.ts, PasswordGeneratorWidget &quot;Пароль:&quot;)</translatorcomment>
        <translation>Створений пароль</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;буфер обміну&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_uk.ts, SettingsWidgetSecurity &quot;Очищати буфер обміну через&quot;)</translatorcomment>
        <translation>Створює новий пароль і копіює його до буфера обміну</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;пароль&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_uk.ts, PasswordGeneratorWidget &quot;Пароль:&quot;)</translatorcomment>
        <translation>Створений пароль</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Дозволити</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Будь-який символ</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Ці символи:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Ці символи</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;малі літери&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_uk.ts, &quot;Малі літери&quot;)</translatorcomment>
        <translation>малі літери</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;ВЕЛИКІ ЛІТЕРИ&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_uk.ts, &quot;Великі літери&quot;)</translatorcomment>
        <translation>ВЕЛИКІ ЛІТЕРИ</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;довжина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_uk.ts, &quot;Довжина:&quot;)</translatorcomment>
        <translation>Довжина пароля:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;довжина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_uk.ts, &quot;Довжина:&quot;)</translatorcomment>
        <translation>Довжина пароля</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;буфер обміну&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_uk.ts, SettingsWidgetSecurity &quot;Очищати буфер обміну через&quot;)</translatorcomment>
        <translation>Створює новий пароль і копіює його до буфера обміну</translation>
    </message>
</context>
</TS>
