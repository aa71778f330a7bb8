<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>새 암호를 클립보드에 복사했습니다</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>암호를 만들지 않았습니다. 클립보드는 그대로입니다</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>새 암호를 만들지 않았습니다. 이전 암호를 클립보드에 다시 복사했습니다</translation>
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
        <translation>빈 암호: 엔트로피 0비트</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>엔트로피 0비트</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>엔트로피 1비트 미만</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>엔트로피 약 1비트</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;엔트로피&quot;, with &quot;비트&quot; written after the number without a space, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ko.ts, &quot;Entropy: %1 bit&quot; = &quot;엔트로피: %1비트&quot;); Qt has one plural form for Korean</translatorcomment>
        <translation>
            <numerusform>엔트로피 약 %n비트</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>허용할 문자</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>모든 문자</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>다음 문자만:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>허용할 문자 목록</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;소문자&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ko.ts, &quot;Lower-case letters&quot; = &quot;소문자&quot;); Hangul has no case, so the caption is the word itself</translatorcomment>
        <translation>소문자</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;대문자&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ko.ts, &quot;Upper-case letters&quot; = &quot;대문자&quot;; orca ko.po agrees, &quot;Uppercase&quot; = &quot;대문자&quot;); Hangul has no case, so the caption is the word itself</translatorcomment>
        <translation>대문자</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;길이&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ko.ts, &quot;&amp;Length:&quot; = &quot;길이(&amp;L):&quot;, &quot;Password length&quot; = &quot;암호 길이&quot;)</translatorcomment>
        <translation>암호 길이:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;길이&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ko.ts, &quot;&amp;Length:&quot; = &quot;길이(&amp;L):&quot;, &quot;Password length&quot; = &quot;암호 길이&quot;)</translatorcomment>
        <translation>암호 길이</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;암호&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ko.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;생성된 암호&quot;); GTK and KDE agree (gtk30 ko.po &quot;Password:&quot; = &quot;암호:&quot;; kwidgetsaddons5_qt ko &quot;Password&quot; = &quot;암호&quot;)</translatorcomment>
        <translation>생성된 암호</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;클립보드&quot;, KDE&apos;s catalogues (kconfigwidgets5 ko.po, &quot;Copy selection to clipboard&quot; = &quot;선택 항목을 클립보드에 복사&quot;; kwin ko.po, &quot;Clipboard&quot; = &quot;클립보드&quot;)</translatorcomment>
        <translation>새 암호를 만들어 클립보드에 복사합니다</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;암호&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ko.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;생성된 암호&quot;); GTK and KDE agree (gtk30 ko.po &quot;Password:&quot; = &quot;암호:&quot;; kwidgetsaddons5_qt ko &quot;Password&quot; = &quot;암호&quot;)</translatorcomment>
        <translation>생성된 암호</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용할 문자</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>모든 문자</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>다음 문자만:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>허용할 문자 목록</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;소문자&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ko.ts, &quot;Lower-case letters&quot; = &quot;소문자&quot;); Hangul has no case, so the caption is the word itself</translatorcomment>
        <translation>소문자</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;대문자&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ko.ts, &quot;Upper-case letters&quot; = &quot;대문자&quot;; orca ko.po agrees, &quot;Uppercase&quot; = &quot;대문자&quot;); Hangul has no case, so the caption is the word itself</translatorcomment>
        <translation>대문자</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;길이&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ko.ts, &quot;&amp;Length:&quot; = &quot;길이(&amp;L):&quot;, &quot;Password length&quot; = &quot;암호 길이&quot;)</translatorcomment>
        <translation>암호 길이:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;길이&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_ko.ts, &quot;&amp;Length:&quot; = &quot;길이(&amp;L):&quot;, &quot;Password length&quot; = &quot;암호 길이&quot;)</translatorcomment>
        <translation>암호 길이</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;클립보드&quot;, KDE&apos;s catalogues (kconfigwidgets5 ko.po, &quot;Copy selection to clipboard&quot; = &quot;선택 항목을 클립보드에 복사&quot;; kwin ko.po, &quot;Clipboard&quot; = &quot;클립보드&quot;)</translatorcomment>
        <translation>새 암호를 만들어 클립보드에 복사합니다</translation>
    </message>
</context>
</TS>
