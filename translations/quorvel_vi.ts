<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Đã sao chép mật khẩu mới vào bộ nhớ tạm</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Không có mật khẩu nào được tạo; bộ nhớ tạm không thay đổi</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Không có mật khẩu mới nào được tạo; đã sao chép lại mật khẩu trước đó vào bộ nhớ tạm</translation>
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
        <translation>Mật khẩu trống: 0 bit entropy</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bit entropy</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>dưới 1 bit entropy</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>khoảng 1 bit entropy</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropy&quot;, and &quot;bit&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_vi.ts, &quot;Entropy: %1 bit&quot; = &quot;Entropy: %1 bit&quot;), the word Vietnamese technical texts use; Qt has one plural form for Vietnamese</translatorcomment>
        <translation>
            <numerusform>khoảng %n bit entropy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Ký tự được phép</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Mọi ký tự</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Chỉ các ký tự sau:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Các ký tự được phép</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;chữ thường&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_vi.ts, &quot;lower case&quot; = &quot;chữ thường&quot;; &quot;Lower-case letters&quot; = &quot;Chữ cái viết thường&quot;)</translatorcomment>
        <translation>chữ thường</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;CHỮ HOA&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_vi.ts, &quot;UPPER CASE&quot; = &quot;CHỮ HOA&quot;; orca vi.po, &quot;Uppercase&quot; = &quot;Chữ hoa&quot;)</translatorcomment>
        <translation>CHỮ HOA</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;độ dài&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_vi.ts, &quot;&amp;Length:&quot; = &quot;&amp;Độ dài:&quot;, &quot;Password length&quot; = &quot;Độ dài mật khẩu&quot;)</translatorcomment>
        <translation>Độ dài mật khẩu:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;độ dài&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_vi.ts, &quot;&amp;Length:&quot; = &quot;&amp;Độ dài:&quot;, &quot;Password length&quot; = &quot;Độ dài mật khẩu&quot;)</translatorcomment>
        <translation>Độ dài mật khẩu</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;mật khẩu&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_vi.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Mật khẩu đã tạo&quot;); GTK and KDE agree (gtk30 vi.po &quot;Password:&quot; = &quot;Mật khẩu:&quot;; kwidgetsaddons5_qt vi &quot;Password&quot; = &quot;Mật khẩu&quot;)</translatorcomment>
        <translation>Mật khẩu đã tạo</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;bộ nhớ tạm&quot;, CopyQ&apos;s catalogue (hluk/CopyQ, translations/copyq_vi.ts, AboutDialog &quot;Clipboard Manager&quot; = &quot;Trình quản lý bộ nhớ tạm&quot;), as most of the platform writes it; KDE&apos;s &quot;bảng nháp&quot; (kwin vi.po, &quot;Clipboard&quot; = &quot;Bảng nháp&quot;) reads as a scratch pad; KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_vi.ts, &quot;Copy to clipboard&quot; = &quot;Sao chép vào clipboard&quot;) keeps the English word</translatorcomment>
        <translation>Tạo mật khẩu mới và sao chép vào bộ nhớ tạm</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;mật khẩu&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_vi.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Mật khẩu đã tạo&quot;); GTK and KDE agree (gtk30 vi.po &quot;Password:&quot; = &quot;Mật khẩu:&quot;; kwidgetsaddons5_qt vi &quot;Password&quot; = &quot;Mật khẩu&quot;)</translatorcomment>
        <translation>Mật khẩu đã tạo</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Ký tự được phép</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Mọi ký tự</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Chỉ các ký tự sau:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Các ký tự được phép</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;chữ thường&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_vi.ts, &quot;lower case&quot; = &quot;chữ thường&quot;; &quot;Lower-case letters&quot; = &quot;Chữ cái viết thường&quot;)</translatorcomment>
        <translation>chữ thường</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;CHỮ HOA&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_vi.ts, &quot;UPPER CASE&quot; = &quot;CHỮ HOA&quot;; orca vi.po, &quot;Uppercase&quot; = &quot;Chữ hoa&quot;)</translatorcomment>
        <translation>CHỮ HOA</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;độ dài&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_vi.ts, &quot;&amp;Length:&quot; = &quot;&amp;Độ dài:&quot;, &quot;Password length&quot; = &quot;Độ dài mật khẩu&quot;)</translatorcomment>
        <translation>Độ dài mật khẩu:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;độ dài&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_vi.ts, &quot;&amp;Length:&quot; = &quot;&amp;Độ dài:&quot;, &quot;Password length&quot; = &quot;Độ dài mật khẩu&quot;)</translatorcomment>
        <translation>Độ dài mật khẩu</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;bộ nhớ tạm&quot;, CopyQ&apos;s catalogue (hluk/CopyQ, translations/copyq_vi.ts, AboutDialog &quot;Clipboard Manager&quot; = &quot;Trình quản lý bộ nhớ tạm&quot;), as most of the platform writes it; KDE&apos;s &quot;bảng nháp&quot; (kwin vi.po, &quot;Clipboard&quot; = &quot;Bảng nháp&quot;) reads as a scratch pad; KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_vi.ts, &quot;Copy to clipboard&quot; = &quot;Sao chép vào clipboard&quot;) keeps the English word</translatorcomment>
        <translation>Tạo mật khẩu mới và sao chép vào bộ nhớ tạm</translation>
    </message>
</context>
</TS>
