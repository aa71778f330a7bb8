<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Nouveau mot de passe copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Aucun mot de passe créé&#xa0;; le presse-papiers reste inchangé</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Aucun nouveau mot de passe créé&#xa0;; le précédent a été recopié dans le presse-papiers</translation>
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
        <translation>Mot de passe vide&#xa0;: 0 bit d&apos;entropie</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bit d&apos;entropie</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>moins d&apos;un bit d&apos;entropie</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>environ 1 bit d&apos;entropie</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropie&quot;, the mathematical term; not checked against a desktop catalogue</translatorcomment>
        <translation>
            <numerusform>environ %n bit d&apos;entropie</numerusform>
            <numerusform>environ %n bits d&apos;entropie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>N&apos;importe quel caractère</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Ces caractères&#xa0;:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Ces caractères</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;minuscules&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_fr.ts, &quot;Lettres minuscules&quot;)</translatorcomment>
        <translation>minuscules</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;MAJUSCULES&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_fr.ts, &quot;Lettres majuscules&quot;)</translatorcomment>
        <translation>MAJUSCULES</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;longueur&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_fr.ts, &quot;Longueur :&quot;); QtPass&apos;s fr_LU catalogue (IJHack/QtPass) &quot;Longueur du mot de passe&quot;</translatorcomment>
        <translation>Longueur&#xa0;:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;longueur&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_fr.ts, &quot;Longueur :&quot;); QtPass&apos;s fr_LU catalogue (IJHack/QtPass) &quot;Longueur du mot de passe&quot;</translatorcomment>
        <translation>Longueur du mot de passe</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;mot de passe&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_fr.ts, PasswordGeneratorWidget &quot;Mot de passe :&quot;)</translatorcomment>
        <translation>Mot de passe généré</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;presse-papiers&quot;, QtPass&apos;s fr_LU catalogue (IJHack/QtPass, localization/localization_fr_LU.ts) &quot;presse-papiers&quot;; KeePassX&apos;s writes &quot;presse-papier&quot;</translatorcomment>
        <translation>Crée un nouveau mot de passe et le copie dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;mot de passe&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_fr.ts, PasswordGeneratorWidget &quot;Mot de passe :&quot;)</translatorcomment>
        <translation>Mot de passe généré</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>N&apos;importe quel caractère</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Ces caractères&#xa0;:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Ces caractères</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;minuscules&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_fr.ts, &quot;Lettres minuscules&quot;)</translatorcomment>
        <translation>minuscules</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;MAJUSCULES&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_fr.ts, &quot;Lettres majuscules&quot;)</translatorcomment>
        <translation>MAJUSCULES</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;longueur&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_fr.ts, &quot;Longueur :&quot;); QtPass&apos;s fr_LU catalogue (IJHack/QtPass) &quot;Longueur du mot de passe&quot;</translatorcomment>
        <translation>Longueur&#xa0;:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;longueur&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_fr.ts, &quot;Longueur :&quot;); QtPass&apos;s fr_LU catalogue (IJHack/QtPass) &quot;Longueur du mot de passe&quot;</translatorcomment>
        <translation>Longueur du mot de passe</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;presse-papiers&quot;, QtPass&apos;s fr_LU catalogue (IJHack/QtPass, localization/localization_fr_LU.ts) &quot;presse-papiers&quot;; KeePassX&apos;s writes &quot;presse-papier&quot;</translatorcomment>
        <translation>Crée un nouveau mot de passe et le copie dans le presse-papiers</translation>
    </message>
</context>
</TS>
