<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Nova senha copiada para a área de transferência</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>Nenhuma senha criada; a área de transferência não foi alterada</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>Nenhuma senha nova criada; a anterior foi copiada de novo para a área de transferência</translation>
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
        <translation>Senha vazia: 0 bits de entropia</translation>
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
        <translatorcomment>Term for entropy: &quot;entropia&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_BR.ts, QObject &quot;Entropia %1&quot;)</translatorcomment>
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
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Qualquer caractere</translation>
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
        <translatorcomment>Term for lowercase: &quot;minúsculas&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_BR.ts, QObject &quot;Usar caracteres minúsculos&quot;)</translatorcomment>
        <translation>minúsculas</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;MAIÚSCULAS&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_BR.ts, QObject &quot;Usar caracteres maiúsculos&quot;)</translatorcomment>
        <translation>MAIÚSCULAS</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;comprimento&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_BR.ts, QObject &quot;Comprimento da senha gerada&quot;)</translatorcomment>
        <translation>Comprimento da senha:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;comprimento&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_BR.ts, QObject &quot;Comprimento da senha gerada&quot;)</translatorcomment>
        <translation>Comprimento da senha</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;senha&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_BR.ts, QObject &quot;Senha&quot;)</translatorcomment>
        <translation>Senha gerada</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;área de transferência&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_BR.ts, QObject &quot;Área de transferência apagada!&quot;)</translatorcomment>
        <translation>Cria uma nova senha e a copia para a área de transferência</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;senha&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_BR.ts, QObject &quot;Senha&quot;)</translatorcomment>
        <translation>Senha gerada</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Qualquer caractere</translation>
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
        <translatorcomment>Term for lowercase: &quot;minúsculas&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_BR.ts, QObject &quot;Usar caracteres minúsculos&quot;)</translatorcomment>
        <translation>minúsculas</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;MAIÚSCULAS&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_BR.ts, QObject &quot;Usar caracteres maiúsculos&quot;)</translatorcomment>
        <translation>MAIÚSCULAS</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;comprimento&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_BR.ts, QObject &quot;Comprimento da senha gerada&quot;)</translatorcomment>
        <translation>Comprimento da senha:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;comprimento&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_BR.ts, QObject &quot;Comprimento da senha gerada&quot;)</translatorcomment>
        <translation>Comprimento da senha</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;área de transferência&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_pt_BR.ts, QObject &quot;Área de transferência apagada!&quot;)</translatorcomment>
        <translation>Cria uma nova senha e a copia para a área de transferência</translation>
    </message>
</context>
</TS>
