<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>คัดลอกรหัสผ่านใหม่ไปยังคลิปบอร์ดแล้ว</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>ไม่ได้สร้างรหัสผ่าน คลิปบอร์ดไม่มีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>ไม่ได้สร้างรหัสผ่านใหม่ คัดลอกรหัสผ่านเดิมไปยังคลิปบอร์ดอีกครั้งแล้ว</translation>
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
        <translation>รหัสผ่านว่าง: เอนโทรปี 0 บิต</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>เอนโทรปี 0 บิต</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>เอนโทรปีน้อยกว่า 1 บิต</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>เอนโทรปีประมาณ 1 บิต</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;เอนโทรปี&quot;, and &quot;บิต&quot; for bits, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_th.ts, &quot;Entropy: %1 bit&quot; = &quot;เอนโทรปี: %1 บิต&quot;); Qt has one plural form for Thai</translatorcomment>
        <translation>
            <numerusform>เอนโทรปีประมาณ %n บิต</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>อักขระที่อนุญาต</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>อักขระใด ๆ</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>เฉพาะอักขระเหล่านี้:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>อักขระเหล่านี้</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;ตัวพิมพ์เล็ก&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_th.ts, &quot;Lower-case letters&quot; = &quot;อักษรตัวพิมพ์เล็ก&quot;), without its &quot;อักษร&quot; to pair with uppercase, as the same catalogue's command-line help has it (&quot;Use lowercase characters&quot; = &quot;ใช้ตัวพิมพ์เล็ก&quot;); Thai script has no case, so the caption is the word itself</translatorcomment>
        <translation>ตัวพิมพ์เล็ก</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;ตัวพิมพ์ใหญ่&quot;, Orca&apos;s catalogue (orca th.po, &quot;Uppercase&quot; = &quot;ตัวพิมพ์ใหญ่&quot;); KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_th.ts, &quot;Upper-case letters&quot; = &quot;อักษรพิมพ์ใหญ่&quot;, and &quot;Use uppercase characters&quot; = &quot;ใช้ตัวพิมพ์ใหญ่&quot;). Thai script has no case, so the caption is the word itself</translatorcomment>
        <translation>ตัวพิมพ์ใหญ่</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;ความยาว&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_th.ts, &quot;&amp;Length:&quot; = &quot;ความยาว (&amp;L)&quot;, &quot;Password length&quot; = &quot;ความยาวรหัสผ่าน&quot;)</translatorcomment>
        <translation>ความยาวรหัสผ่าน:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;ความยาว&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_th.ts, &quot;&amp;Length:&quot; = &quot;ความยาว (&amp;L)&quot;, &quot;Password length&quot; = &quot;ความยาวรหัสผ่าน&quot;)</translatorcomment>
        <translation>ความยาวรหัสผ่าน</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;รหัสผ่าน&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_th.ts, PasswordGeneratorWidget &quot;Password&quot; = &quot;รหัสผ่าน&quot;); GTK agrees (gtk30 th.po, &quot;Password:&quot; = &quot;รหัสผ่าน:&quot;)</translatorcomment>
        <translation>รหัสผ่านที่สร้างขึ้น</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;คลิปบอร์ด&quot;, GNOME&apos;s catalogue (gnome-settings-daemon th.po, &quot;Clipboard&quot; = &quot;คลิปบอร์ด&quot;)</translatorcomment>
        <translation>สร้างรหัสผ่านใหม่และคัดลอกไปยังคลิปบอร์ด</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;รหัสผ่าน&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_th.ts, PasswordGeneratorWidget &quot;Password&quot; = &quot;รหัสผ่าน&quot;); GTK agrees (gtk30 th.po, &quot;Password:&quot; = &quot;รหัสผ่าน:&quot;)</translatorcomment>
        <translation>รหัสผ่านที่สร้างขึ้น</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>อักขระที่อนุญาต</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>อักขระใด ๆ</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>เฉพาะอักขระเหล่านี้:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>อักขระเหล่านี้</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;ตัวพิมพ์เล็ก&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_th.ts, &quot;Lower-case letters&quot; = &quot;อักษรตัวพิมพ์เล็ก&quot;), without its &quot;อักษร&quot; to pair with uppercase, as the same catalogue's command-line help has it (&quot;Use lowercase characters&quot; = &quot;ใช้ตัวพิมพ์เล็ก&quot;); Thai script has no case, so the caption is the word itself</translatorcomment>
        <translation>ตัวพิมพ์เล็ก</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;ตัวพิมพ์ใหญ่&quot;, Orca&apos;s catalogue (orca th.po, &quot;Uppercase&quot; = &quot;ตัวพิมพ์ใหญ่&quot;); KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_th.ts, &quot;Upper-case letters&quot; = &quot;อักษรพิมพ์ใหญ่&quot;, and &quot;Use uppercase characters&quot; = &quot;ใช้ตัวพิมพ์ใหญ่&quot;). Thai script has no case, so the caption is the word itself</translatorcomment>
        <translation>ตัวพิมพ์ใหญ่</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;ความยาว&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_th.ts, &quot;&amp;Length:&quot; = &quot;ความยาว (&amp;L)&quot;, &quot;Password length&quot; = &quot;ความยาวรหัสผ่าน&quot;)</translatorcomment>
        <translation>ความยาวรหัสผ่าน:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;ความยาว&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_th.ts, &quot;&amp;Length:&quot; = &quot;ความยาว (&amp;L)&quot;, &quot;Password length&quot; = &quot;ความยาวรหัสผ่าน&quot;)</translatorcomment>
        <translation>ความยาวรหัสผ่าน</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;คลิปบอร์ด&quot;, GNOME&apos;s catalogue (gnome-settings-daemon th.po, &quot;Clipboard&quot; = &quot;คลิปบอร์ด&quot;)</translatorcomment>
        <translation>สร้างรหัสผ่านใหม่และคัดลอกไปยังคลิปบอร์ด</translation>
    </message>
</context>
</TS>
