<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>新しいパスワードをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>パスワードは生成されず、クリップボードは変更されていません</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>新しいパスワードは生成されず、前のパスワードをクリップボードに再度コピーしました</translation>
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
        <translation>空のパスワード: エントロピー 0 ビット</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>エントロピー 0 ビット</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>エントロピー 1 ビット未満</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>エントロピー約 1 ビット</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: エントロピー, the mathematical term; not checked against a desktop catalogue</translatorcomment>
        <translation>
            <numerusform>エントロピー約 %n ビット</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>使用する文字</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>すべての文字</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>次の文字:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>次の文字</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: 小文字, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ja.ts, &quot;小文字&quot;)</translatorcomment>
        <translation>小文字</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: 大文字, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ja.ts, &quot;大文字&quot;)</translatorcomment>
        <translation>大文字</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: 文字数, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ja.ts, &quot;文字数:&quot;)</translatorcomment>
        <translation>パスワードの文字数:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: 文字数, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ja.ts, &quot;文字数:&quot;)</translatorcomment>
        <translation>パスワードの文字数</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: パスワード, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ja.ts, PasswordGeneratorWidget &quot;パスワード:&quot;)</translatorcomment>
        <translation>生成されたパスワード</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: クリップボード, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ja.ts, SettingsWidgetSecurity &quot;次の時間が過ぎたらクリップボードを消去&quot;)</translatorcomment>
        <translation>新しいパスワードを生成してクリップボードにコピーします</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: パスワード, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ja.ts, PasswordGeneratorWidget &quot;パスワード:&quot;)</translatorcomment>
        <translation>生成されたパスワード</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>使用する文字</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>すべての文字</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>次の文字:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>次の文字</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: 小文字, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ja.ts, &quot;小文字&quot;)</translatorcomment>
        <translation>小文字</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: 大文字, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ja.ts, &quot;大文字&quot;)</translatorcomment>
        <translation>大文字</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: 文字数, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ja.ts, &quot;文字数:&quot;)</translatorcomment>
        <translation>パスワードの文字数:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: 文字数, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ja.ts, &quot;文字数:&quot;)</translatorcomment>
        <translation>パスワードの文字数</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: クリップボード, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_ja.ts, SettingsWidgetSecurity &quot;次の時間が過ぎたらクリップボードを消去&quot;)</translatorcomment>
        <translation>新しいパスワードを生成してクリップボードにコピーします</translation>
    </message>
</context>
</TS>
