<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Kata sandi baru disalin ke papan klip</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Tidak ada kata sandi yang dibuat; papan klip tidak berubah</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Tidak ada kata sandi baru yang dibuat; kata sandi sebelumnya disalin lagi ke papan klip</translation>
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
        <translation>Kata sandi kosong: entropi 0 bit</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>entropi 0 bit</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>entropi kurang dari 1 bit</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>entropi sekitar 1 bit</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropi&quot;, and &quot;bit&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_id.ts, &quot;Entropy: %1 bit&quot; = &quot;Entropi: %1 bit&quot;); Qt has one plural form for Indonesian</translatorcomment>
        <translation>
            <numerusform>entropi sekitar %n bit</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Karakter yang diizinkan</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Karakter apa pun</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Hanya karakter berikut:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Daftar karakter yang diizinkan</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;huruf kecil&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_id.ts, &quot;lower case&quot; = &quot;huruf kecil&quot;, &quot;Lower-case letters&quot; = &quot;Huruf kecil&quot;)</translatorcomment>
        <translation>huruf kecil</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;HURUF BESAR&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_id.ts, &quot;UPPER CASE&quot; = &quot;HURUF BESAR&quot;, &quot;Upper-case letters&quot; = &quot;Huruf besar&quot;; orca id.po agrees, &quot;Uppercase&quot; = &quot;Huruf besar&quot;)</translatorcomment>
        <translation>HURUF BESAR</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;panjang&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_id.ts, &quot;&amp;Length:&quot; = &quot;&amp;Panjang:&quot;, &quot;Password length&quot; = &quot;Panjang sandi&quot;)</translatorcomment>
        <translation>Panjang kata sandi:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;panjang&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_id.ts, &quot;&amp;Length:&quot; = &quot;&amp;Panjang:&quot;, &quot;Password length&quot; = &quot;Panjang sandi&quot;)</translatorcomment>
        <translation>Panjang kata sandi</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;kata sandi&quot;, KDE&apos;s catalogue (kwidgetsaddons5_qt id, as Debian ships it, &quot;Password&quot; = &quot;Kata sandi&quot;); KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_id.ts, PasswordEdit &quot;Passwords match so far&quot; = &quot;Kata sandi cocok sejauh ini&quot;), though its generator mostly says the short &quot;Sandi&quot;, as GTK does (gtk30 id.po, &quot;Password:&quot; = &quot;Sandi:&quot;)</translatorcomment>
        <translation>Kata sandi yang dibuat</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;papan klip&quot;, GNOME&apos;s catalogue (WebKitGTK id.po, &quot;JavaScript can access clipboard&quot; = &quot;JavaScript dapat mengakses papan klip&quot;); KDE writes &quot;papan-klip&quot; (kconfigwidgets5 id.po, &quot;Copy selection to clipboard&quot; = &quot;Salin pilihan ke papan-klip&quot;)</translatorcomment>
        <translation>Membuat kata sandi baru dan menyalinnya ke papan klip</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;kata sandi&quot;, KDE&apos;s catalogue (kwidgetsaddons5_qt id, as Debian ships it, &quot;Password&quot; = &quot;Kata sandi&quot;); KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_id.ts, PasswordEdit &quot;Passwords match so far&quot; = &quot;Kata sandi cocok sejauh ini&quot;), though its generator mostly says the short &quot;Sandi&quot;, as GTK does (gtk30 id.po, &quot;Password:&quot; = &quot;Sandi:&quot;)</translatorcomment>
        <translation>Kata sandi yang dibuat</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Karakter yang diizinkan</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Karakter apa pun</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Hanya karakter berikut:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Daftar karakter yang diizinkan</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;huruf kecil&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_id.ts, &quot;lower case&quot; = &quot;huruf kecil&quot;, &quot;Lower-case letters&quot; = &quot;Huruf kecil&quot;)</translatorcomment>
        <translation>huruf kecil</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;HURUF BESAR&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_id.ts, &quot;UPPER CASE&quot; = &quot;HURUF BESAR&quot;, &quot;Upper-case letters&quot; = &quot;Huruf besar&quot;; orca id.po agrees, &quot;Uppercase&quot; = &quot;Huruf besar&quot;)</translatorcomment>
        <translation>HURUF BESAR</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;panjang&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_id.ts, &quot;&amp;Length:&quot; = &quot;&amp;Panjang:&quot;, &quot;Password length&quot; = &quot;Panjang sandi&quot;)</translatorcomment>
        <translation>Panjang kata sandi:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;panjang&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_id.ts, &quot;&amp;Length:&quot; = &quot;&amp;Panjang:&quot;, &quot;Password length&quot; = &quot;Panjang sandi&quot;)</translatorcomment>
        <translation>Panjang kata sandi</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;papan klip&quot;, GNOME&apos;s catalogue (WebKitGTK id.po, &quot;JavaScript can access clipboard&quot; = &quot;JavaScript dapat mengakses papan klip&quot;); KDE writes &quot;papan-klip&quot; (kconfigwidgets5 id.po, &quot;Copy selection to clipboard&quot; = &quot;Salin pilihan ke papan-klip&quot;)</translatorcomment>
        <translation>Membuat kata sandi baru dan menyalinnya ke papan klip</translation>
    </message>
</context>
</TS>
