<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>Contraseña nueva copiada al portapapeles</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>No se ha creado ninguna contraseña; el portapapeles no ha cambiado</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>No se ha creado ninguna contraseña nueva; se ha vuelto a copiar la anterior al portapapeles</translation>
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
        <translation>Una contraseña vacía: 0 bits de entropía</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 bits de entropía</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>menos de 1 bit de entropía</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>aproximadamente 1 bit de entropía</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;entropía&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_es.ts, QObject &quot;Estimar la entropía de una contraseña.&quot;)</translatorcomment>
        <translation>
            <numerusform>aproximadamente %n bit de entropía</numerusform>
            <numerusform>aproximadamente %n bits de entropía</numerusform>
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
        <translation>Cualquier carácter</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Estos caracteres:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Estos caracteres</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;minúsculas&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_es.ts, PasswordGeneratorWidget &quot;lower case&quot;)</translatorcomment>
        <translation>minúsculas</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;MAYÚSCULAS&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_es.ts, PasswordGeneratorWidget &quot;UPPER CASE&quot;)</translatorcomment>
        <translation>MAYÚSCULAS</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;longitud&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_es.ts, PasswordGeneratorWidget &quot;Longitud de contraseña&quot;)</translatorcomment>
        <translation>Longitud de la contraseña:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;longitud&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_es.ts, PasswordGeneratorWidget &quot;Longitud de contraseña&quot;)</translatorcomment>
        <translation>Longitud de la contraseña</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;contraseña&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_es.ts, QObject &quot;Password&quot;)</translatorcomment>
        <translation>Contraseña generada</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;portapapeles&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_es.ts, QObject &quot;Copiar la contraseña de una entrada en el portapapeles.&quot;)</translatorcomment>
        <translation>Crea una contraseña nueva y la copia al portapapeles</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;contraseña&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_es.ts, QObject &quot;Password&quot;)</translatorcomment>
        <translation>Contraseña generada</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Any character</source>
        <translation>Cualquier carácter</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>Estos caracteres:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>Estos caracteres</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;minúsculas&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_es.ts, PasswordGeneratorWidget &quot;lower case&quot;)</translatorcomment>
        <translation>minúsculas</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;MAYÚSCULAS&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_es.ts, PasswordGeneratorWidget &quot;UPPER CASE&quot;)</translatorcomment>
        <translation>MAYÚSCULAS</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;longitud&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_es.ts, PasswordGeneratorWidget &quot;Longitud de contraseña&quot;)</translatorcomment>
        <translation>Longitud de la contraseña:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;longitud&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_es.ts, PasswordGeneratorWidget &quot;Longitud de contraseña&quot;)</translatorcomment>
        <translation>Longitud de la contraseña</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;portapapeles&quot;, KeePassXC&apos;s catalogue (keepassxreboot/keepassxc, share/translations/keepassx_es.ts, QObject &quot;Copiar la contraseña de una entrada en el portapapeles.&quot;)</translatorcomment>
        <translation>Crea una contraseña nueva y la copia al portapapeles</translation>
    </message>
</context>
</TS>
