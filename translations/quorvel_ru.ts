<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Новый пароль скопирован в буфер обмена</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Пароль не создан; буфер обмена не изменён</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Новый пароль не создан; предыдущий снова скопирован в буфер обмена</translation>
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
        <translation>Пустой пароль: 0 бит энтропии</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 бит энтропии</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>менее 1 бита энтропии</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>около 1 бита энтропии</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;энтропия&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ru.ts, &quot;Энтропия: %1 бит&quot;)</translatorcomment>
        <translation>
            <numerusform>около %n бита энтропии</numerusform>
            <numerusform>около %n бит энтропии</numerusform>
            <numerusform>около %n бит энтропии</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Любой символ</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Эти символы:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Эти символы</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;строчные&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ru.ts, &quot;Строчные буквы&quot;)</translatorcomment>
        <translation>строчные</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;ЗАГЛАВНЫЕ&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ru.ts, &quot;Заглавные буквы&quot;)</translatorcomment>
        <translation>ЗАГЛАВНЫЕ</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;длина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ru.ts, &quot;&amp;Длина:&quot;)</translatorcomment>
        <translation>Длина пароля:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;длина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ru.ts, &quot;&amp;Длина:&quot;)</translatorcomment>
        <translation>Длина пароля</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;пароль&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ru.ts, PasswordGeneratorWidget &quot;Пароль:&quot;)</translatorcomment>
        <translation>Созданный пароль</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;буфер обмена&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ru.ts, QObject &quot;Скопировать пароль в буфер обмена.&quot;)</translatorcomment>
        <translation>Создаёт новый пароль и копирует его в буфер обмена</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;пароль&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ru.ts, PasswordGeneratorWidget &quot;Пароль:&quot;)</translatorcomment>
        <translation>Созданный пароль</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Любой символ</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Эти символы:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Эти символы</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;строчные&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ru.ts, &quot;Строчные буквы&quot;)</translatorcomment>
        <translation>строчные</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;ЗАГЛАВНЫЕ&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ru.ts, &quot;Заглавные буквы&quot;)</translatorcomment>
        <translation>ЗАГЛАВНЫЕ</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;длина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ru.ts, &quot;&amp;Длина:&quot;)</translatorcomment>
        <translation>Длина пароля:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;длина&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ru.ts, &quot;&amp;Длина:&quot;)</translatorcomment>
        <translation>Длина пароля</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;буфер обмена&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ru.ts, QObject &quot;Скопировать пароль в буфер обмена.&quot;)</translatorcomment>
        <translation>Создаёт новый пароль и копирует его в буфер обмена</translation>
    </message>
</context>
</TS>
