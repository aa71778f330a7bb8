<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>新密码已复制到剪贴板</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>未生成密码；剪贴板未更改</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>未生成新密码；已将上一个密码再次复制到剪贴板</translation>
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
        <translation>空密码：0 比特熵</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 比特熵</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>不到 1 比特熵</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>约 1 比特熵</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: 熵, the mathematical term; not checked against a desktop catalogue</translatorcomment>
        <translation>
            <numerusform>约 %n 比特熵</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>允许的字符</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>任意字符</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>以下字符：</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>以下字符</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: 小写, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_zh_CN.ts, &quot;小写英文字母&quot;)</translatorcomment>
        <translation>小写</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: 大写, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_zh_CN.ts, &quot;大写英文字母&quot;)</translatorcomment>
        <translation>大写</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: 长度, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_zh_CN.ts, &quot;长度：&quot;)</translatorcomment>
        <translation>密码长度：</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: 长度, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_zh_CN.ts, &quot;长度：&quot;)</translatorcomment>
        <translation>密码长度</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: 密码, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_zh_CN.ts, PasswordGeneratorWidget &quot;密码：&quot;)</translatorcomment>
        <translation>生成的密码</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: 剪贴板, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_zh_CN.ts, SettingsWidgetSecurity &quot;在多久后清除剪贴板&quot;)</translatorcomment>
        <translation>生成新密码并复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: 密码, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_zh_CN.ts, PasswordGeneratorWidget &quot;密码：&quot;)</translatorcomment>
        <translation>生成的密码</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许的字符</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>任意字符</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>以下字符：</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>以下字符</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: 小写, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_zh_CN.ts, &quot;小写英文字母&quot;)</translatorcomment>
        <translation>小写</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: 大写, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_zh_CN.ts, &quot;大写英文字母&quot;)</translatorcomment>
        <translation>大写</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: 长度, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_zh_CN.ts, &quot;长度：&quot;)</translatorcomment>
        <translation>密码长度：</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: 长度, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_zh_CN.ts, &quot;长度：&quot;)</translatorcomment>
        <translation>密码长度</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: 剪贴板, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_zh_CN.ts, SettingsWidgetSecurity &quot;在多久后清除剪贴板&quot;)</translatorcomment>
        <translation>生成新密码并复制到剪贴板</translation>
    </message>
</context>
</TS>
