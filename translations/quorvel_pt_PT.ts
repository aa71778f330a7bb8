<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Nova palavra-passe copiada para a área de transferência</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Nenhuma palavra-passe gerada; a área de transferência não foi alterada</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Nenhuma palavra-passe nova gerada; a anterior foi novamente copiada para a área de transferência</translation>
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
        <translation>Palavra-passe vazia: 0 bits de entropia</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bits de entropia</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>menos de 1 bit de entropia</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>cerca de 1 bit de entropia</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropia&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_PT.ts, PasswordGeneratorWidget &quot;Entropia: %1 bit&quot;)</translatorcomment>
        <translation>
            <numerusform>cerca de %n bit de entropia</numerusform>
            <numerusform>cerca de %n bits de entropia</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>Caracteres permitidos</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Qualquer carácter</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Estes caracteres:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Estes caracteres</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;minúsculas&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_PT.ts, PasswordGeneratorWidget &quot;lower case&quot; = &quot;minúsculas&quot;, &quot;Lower-case letters&quot; = &quot;Letras minúsculas&quot;)</translatorcomment>
        <translation>minúsculas</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;MAIÚSCULAS&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_PT.ts, PasswordGeneratorWidget &quot;UPPER CASE&quot; = &quot;MAIÚSCULAS&quot;)</translatorcomment>
        <translation>MAIÚSCULAS</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;tamanho&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_PT.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Tamanho da palavra-passe&quot;, &quot;&amp;Length:&quot; = &quot;&amp;Tamanho:&quot;)</translatorcomment>
        <translation>Tamanho da palavra-passe:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;tamanho&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_PT.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Tamanho da palavra-passe&quot;, &quot;&amp;Length:&quot; = &quot;&amp;Tamanho:&quot;)</translatorcomment>
        <translation>Tamanho da palavra-passe</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;palavra-passe&quot; (European Portuguese; not the Brazilian &quot;senha&quot;), KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_PT.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Palavra-passe gerada&quot;)</translatorcomment>
        <translation>Palavra-passe gerada</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;área de transferência&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_PT.ts, QObject &quot;Tempo limite, em segundos, antes de limpar a área de transferência.&quot;)</translatorcomment>
        <translation>Gera uma nova palavra-passe e copia-a para a área de transferência</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;palavra-passe&quot; (European Portuguese; not the Brazilian &quot;senha&quot;), KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_PT.ts, PasswordGeneratorWidget &quot;Generated password&quot; = &quot;Palavra-passe gerada&quot;)</translatorcomment>
        <translation>Palavra-passe gerada</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Caracteres permitidos</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Qualquer carácter</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Estes caracteres:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Estes caracteres</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;minúsculas&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_PT.ts, PasswordGeneratorWidget &quot;lower case&quot; = &quot;minúsculas&quot;, &quot;Lower-case letters&quot; = &quot;Letras minúsculas&quot;)</translatorcomment>
        <translation>minúsculas</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;MAIÚSCULAS&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_PT.ts, PasswordGeneratorWidget &quot;UPPER CASE&quot; = &quot;MAIÚSCULAS&quot;)</translatorcomment>
        <translation>MAIÚSCULAS</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;tamanho&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_PT.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Tamanho da palavra-passe&quot;, &quot;&amp;Length:&quot; = &quot;&amp;Tamanho:&quot;)</translatorcomment>
        <translation>Tamanho da palavra-passe:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;tamanho&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_PT.ts, PasswordGeneratorWidget &quot;Password length&quot; = &quot;Tamanho da palavra-passe&quot;, &quot;&amp;Length:&quot; = &quot;&amp;Tamanho:&quot;)</translatorcomment>
        <translation>Tamanho da palavra-passe</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;área de transferência&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_PT.ts, QObject &quot;Tempo limite, em segundos, antes de limpar a área de transferência.&quot;)</translatorcomment>
        <translation>Gera uma nova palavra-passe e copia-a para a área de transferência</translation>
    </message>
</context>
</TS>
