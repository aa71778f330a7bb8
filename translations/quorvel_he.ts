<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>ססמה חדשה הועתקה ללוח הגזירים</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>לא נוצרה ססמה; לוח הגזירים לא השתנה</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>לא נוצרה ססמה חדשה; הססמה הקודמת הועתקה שוב ללוח הגזירים</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written right to left, &quot;LTR&quot; in any other.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Strength</name>
    <message>
        <source>An empty password: 0 bits of entropy</source>
        <translation>ססמה ריקה: אנטרופיה של 0 סיביות</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>אנטרופיה של 0 סיביות</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>אנטרופיה של פחות מסיבית אחת</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>אנטרופיה של סיבית אחת בקירוב</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;אנטרופיה&quot;, and &quot;סיביות&quot; for bits, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_he.ts, &quot;Entropy: %1 bit&quot; = &quot;אנטרופיה: %1 סיביות&quot;); Qt gives Hebrew two plural forms (one, other)</translatorcomment>
        <translation>
            <numerusform>אנטרופיה של כ־%n סיבית</numerusform>
            <numerusform>אנטרופיה של כ־%n סיביות</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>תווים מותרים</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>כל תו</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>התווים הבאים:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>התווים הבאים</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;אותיות קטנות&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_he.ts, &quot;Lower-case letters&quot; = &quot;אותיות קטנות&quot;); Hebrew has no case, so the caption cannot be written in lowercase</translatorcomment>
        <translation>אותיות קטנות</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;אותיות רישיות&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_he.ts, &quot;Upper-case letters&quot; = &quot;אותיות רישיות&quot;); Hebrew has no case, so the caption cannot be written in uppercase</translatorcomment>
        <translation>אותיות רישיות</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;אורך&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_he.ts, &quot;&amp;Length:&quot; = &quot;&amp;אורך:&quot;, &quot;Password length&quot; = &quot;אורך ססמה&quot;)</translatorcomment>
        <translation>אורך הססמה:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;אורך&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_he.ts, &quot;&amp;Length:&quot; = &quot;&amp;אורך:&quot;, &quot;Password length&quot; = &quot;אורך ססמה&quot;)</translatorcomment>
        <translation>אורך הססמה</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;ססמה&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_he.ts, PasswordGeneratorWidget &quot;Password&quot; = &quot;ססמה&quot;); GTK&apos;s catalogue agrees (gtk30 he.po, &quot;Password:&quot; = &quot;ססמה:&quot;)</translatorcomment>
        <translation>הססמה שנוצרה</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;לוח הגזירים&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_he.ts, AboutDialog &quot;Copy to clipboard&quot; = &quot;העתקה ללוח־הגזירים&quot;), written with a space instead of the maqaf as ordinary Hebrew spelling has it</translatorcomment>
        <translation>יוצר ססמה חדשה ומעתיק אותה ללוח הגזירים</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;ססמה&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_he.ts, PasswordGeneratorWidget &quot;Password&quot; = &quot;ססמה&quot;); GTK&apos;s catalogue agrees (gtk30 he.po, &quot;Password:&quot; = &quot;ססמה:&quot;)</translatorcomment>
        <translation>הססמה שנוצרה</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>תווים מותרים</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>כל תו</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>התווים הבאים:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>התווים הבאים</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;אותיות קטנות&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_he.ts, &quot;Lower-case letters&quot; = &quot;אותיות קטנות&quot;); Hebrew has no case, so the caption cannot be written in lowercase</translatorcomment>
        <translation>אותיות קטנות</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;אותיות רישיות&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_he.ts, &quot;Upper-case letters&quot; = &quot;אותיות רישיות&quot;); Hebrew has no case, so the caption cannot be written in uppercase</translatorcomment>
        <translation>אותיות רישיות</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;אורך&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_he.ts, &quot;&amp;Length:&quot; = &quot;&amp;אורך:&quot;, &quot;Password length&quot; = &quot;אורך ססמה&quot;)</translatorcomment>
        <translation>אורך הססמה:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;אורך&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_he.ts, &quot;&amp;Length:&quot; = &quot;&amp;אורך:&quot;, &quot;Password length&quot; = &quot;אורך ססמה&quot;)</translatorcomment>
        <translation>אורך הססמה</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;לוח הגזירים&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_he.ts, AboutDialog &quot;Copy to clipboard&quot; = &quot;העתקה ללוח־הגזירים&quot;), written with a space instead of the maqaf as ordinary Hebrew spelling has it</translatorcomment>
        <translation>יוצר ססמה חדשה ומעתיק אותה ללוח הגזירים</translation>
    </message>
</context>
</TS>
