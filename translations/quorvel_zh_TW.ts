<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>已將新密碼複製到剪貼簿</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>未產生密碼；剪貼簿維持不變</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>未產生新密碼；已將上一組密碼再次複製到剪貼簿</translation>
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
        <translation>空白密碼：熵值 0 位元</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>熵值 0 位元</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>熵值不到 1 位元</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>熵值約 1 位元</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;熵值&quot;, and &quot;位元&quot; for bits, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_zh_TW.ts, &quot;Entropy: %1 bit&quot; = &quot;熵值：%1 位元&quot;); Qt has one plural form for Chinese</translatorcomment>
        <translation>
            <numerusform>熵值約 %n 位元</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>允許的字元</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>任何字元</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>僅限這些字元：</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>這些字元</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;小寫字母&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_zh_TW.ts, &quot;Lower-case letters&quot; = &quot;小寫字母&quot;); Chinese script has no case, so the caption is the word itself</translatorcomment>
        <translation>小寫字母</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;大寫字母&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_zh_TW.ts, &quot;Upper-case letters&quot; = &quot;大寫字母&quot;; orca zh_TW.po agrees, &quot;Uppercase&quot; = &quot;大寫字母&quot;); Chinese script has no case, so the caption is the word itself</translatorcomment>
        <translation>大寫字母</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;長度&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_zh_TW.ts, &quot;&amp;Length:&quot; = &quot;長度 (&amp;L)：&quot;, &quot;Password length&quot; = &quot;密碼長度&quot;)</translatorcomment>
        <translation>密碼長度：</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;長度&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_zh_TW.ts, &quot;&amp;Length:&quot; = &quot;長度 (&amp;L)：&quot;, &quot;Password length&quot; = &quot;密碼長度&quot;)</translatorcomment>
        <translation>密碼長度</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;密碼&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_zh_TW.ts, PasswordGeneratorWidget &quot;Password&quot; = &quot;密碼&quot;, &quot;Generated password&quot; = &quot;已產生密碼&quot;); GTK and KDE agree (gtk30 zh_TW.po &quot;Password:&quot; = &quot;密碼：&quot;; kwidgetsaddons5_qt zh_TW &quot;Password&quot; = &quot;密碼&quot;)</translatorcomment>
        <translation>產生的密碼</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;剪貼簿&quot;, KDE&apos;s catalogues (kwin zh_TW.po, &quot;Clipboard&quot; = &quot;剪貼簿&quot;; kconfigwidgets5 zh_TW.po, &quot;Copy selection to clipboard&quot; = &quot;將選取區複製到剪貼簿中&quot;)</translatorcomment>
        <translation>產生新密碼並複製到剪貼簿</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;密碼&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_zh_TW.ts, PasswordGeneratorWidget &quot;Password&quot; = &quot;密碼&quot;, &quot;Generated password&quot; = &quot;已產生密碼&quot;); GTK and KDE agree (gtk30 zh_TW.po &quot;Password:&quot; = &quot;密碼：&quot;; kwidgetsaddons5_qt zh_TW &quot;Password&quot; = &quot;密碼&quot;)</translatorcomment>
        <translation>產生的密碼</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允許的字元</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>任何字元</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>僅限這些字元：</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>這些字元</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;小寫字母&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_zh_TW.ts, &quot;Lower-case letters&quot; = &quot;小寫字母&quot;); Chinese script has no case, so the caption is the word itself</translatorcomment>
        <translation>小寫字母</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;大寫字母&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_zh_TW.ts, &quot;Upper-case letters&quot; = &quot;大寫字母&quot;; orca zh_TW.po agrees, &quot;Uppercase&quot; = &quot;大寫字母&quot;); Chinese script has no case, so the caption is the word itself</translatorcomment>
        <translation>大寫字母</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;長度&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_zh_TW.ts, &quot;&amp;Length:&quot; = &quot;長度 (&amp;L)：&quot;, &quot;Password length&quot; = &quot;密碼長度&quot;)</translatorcomment>
        <translation>密碼長度：</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;長度&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_zh_TW.ts, &quot;&amp;Length:&quot; = &quot;長度 (&amp;L)：&quot;, &quot;Password length&quot; = &quot;密碼長度&quot;)</translatorcomment>
        <translation>密碼長度</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;剪貼簿&quot;, KDE&apos;s catalogues (kwin zh_TW.po, &quot;Clipboard&quot; = &quot;剪貼簿&quot;; kconfigwidgets5 zh_TW.po, &quot;Copy selection to clipboard&quot; = &quot;將選取區複製到剪貼簿中&quot;)</translatorcomment>
        <translation>產生新密碼並複製到剪貼簿</translation>
    </message>
</context>
</TS>
