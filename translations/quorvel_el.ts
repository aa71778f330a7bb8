<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Ο νέος κωδικός πρόσβασης αντιγράφηκε στο πρόχειρο</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Δεν δημιουργήθηκε κωδικός πρόσβασης· το πρόχειρο δεν άλλαξε</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Δεν δημιουργήθηκε νέος κωδικός πρόσβασης· ο προηγούμενος αντιγράφηκε ξανά στο πρόχειρο</translation>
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
        <translation>Κενός κωδικός πρόσβασης: 0 bit εντροπίας</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bit εντροπίας</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>λιγότερο από 1 bit εντροπίας</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>περίπου 1 bit εντροπίας</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;εντροπία&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_el.ts, QObject &quot;Entropy %1&quot; = &quot;Εντροπία %1&quot;); &quot;bit&quot; left invariable, as Greek desktops write it</translatorcomment>
        <translation>
            <numerusform>περίπου %n bit εντροπίας</numerusform>
            <numerusform>περίπου %n bit εντροπίας</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Επιτρεπόμενοι χαρακτήρες</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Οποιοσδήποτε χαρακτήρας</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Αυτοί οι χαρακτήρες:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Αυτοί οι χαρακτήρες</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;πεζά&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_el.ts, QObject &quot;Use lowercase characters&quot; = &quot;Χρήση πεζών χαρακτήρων&quot;)</translatorcomment>
        <translation>πεζά</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;ΚΕΦΑΛΑΙΑ&quot; (all capitals, so without the accent of &quot;κεφαλαία&quot;), KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_el.ts, QObject &quot;Use uppercase characters&quot; = &quot;Χρήση κεφαλαίων χαρακτήρων&quot;)</translatorcomment>
        <translation>ΚΕΦΑΛΑΙΑ</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;μήκος&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_el.ts, QObject &quot;Length of the generated password&quot; = &quot;Μήκος του δημιουργημένου κωδικού πρόσβασης&quot;)</translatorcomment>
        <translation>Μήκος κωδικού πρόσβασης:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;μήκος&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_el.ts, QObject &quot;Length of the generated password&quot; = &quot;Μήκος του δημιουργημένου κωδικού πρόσβασης&quot;)</translatorcomment>
        <translation>Μήκος κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;κωδικός πρόσβασης&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_el.ts, QObject &quot;Generate a new random password.&quot; = &quot;Δημιουργήστε έναν νέο τυχαίο κωδικό πρόσβασης.&quot;)</translatorcomment>
        <translation>Δημιουργημένος κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;πρόχειρο&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_el.ts, QObject &quot;Clipboard cleared!&quot; = &quot;Το πρόχειρο καθαρίστηκε!&quot;)</translatorcomment>
        <translation>Δημιουργεί νέο κωδικό πρόσβασης και τον αντιγράφει στο πρόχειρο</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;κωδικός πρόσβασης&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_el.ts, QObject &quot;Generate a new random password.&quot; = &quot;Δημιουργήστε έναν νέο τυχαίο κωδικό πρόσβασης.&quot;)</translatorcomment>
        <translation>Δημιουργημένος κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Επιτρεπόμενοι χαρακτήρες</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Οποιοσδήποτε χαρακτήρας</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Αυτοί οι χαρακτήρες:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Αυτοί οι χαρακτήρες</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;πεζά&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_el.ts, QObject &quot;Use lowercase characters&quot; = &quot;Χρήση πεζών χαρακτήρων&quot;)</translatorcomment>
        <translation>πεζά</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;ΚΕΦΑΛΑΙΑ&quot; (all capitals, so without the accent of &quot;κεφαλαία&quot;), KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_el.ts, QObject &quot;Use uppercase characters&quot; = &quot;Χρήση κεφαλαίων χαρακτήρων&quot;)</translatorcomment>
        <translation>ΚΕΦΑΛΑΙΑ</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;μήκος&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_el.ts, QObject &quot;Length of the generated password&quot; = &quot;Μήκος του δημιουργημένου κωδικού πρόσβασης&quot;)</translatorcomment>
        <translation>Μήκος κωδικού πρόσβασης:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;μήκος&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_el.ts, QObject &quot;Length of the generated password&quot; = &quot;Μήκος του δημιουργημένου κωδικού πρόσβασης&quot;)</translatorcomment>
        <translation>Μήκος κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;πρόχειρο&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassxc_el.ts, QObject &quot;Clipboard cleared!&quot; = &quot;Το πρόχειρο καθαρίστηκε!&quot;)</translatorcomment>
        <translation>Δημιουργεί νέο κωδικό πρόσβασης και τον αντιγράφει στο πρόχειρο</translation>
    </message>
</context>
</TS>
