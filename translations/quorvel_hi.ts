<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Announcement</name>
    <message>
        <source>New password copied to the clipboard</source>
        <translation>नया पासवर्ड क्लिपबोर्ड में कॉपी किया गया</translation>
    </message>
    <message>
        <source>No password made; the clipboard is unchanged</source>
        <translation>कोई पासवर्ड नहीं बना; क्लिपबोर्ड में कोई बदलाव नहीं हुआ</translation>
    </message>
    <message>
        <source>No new password made; the previous one copied to the clipboard again</source>
        <translation>कोई नया पासवर्ड नहीं बना; पिछला पासवर्ड फिर से क्लिपबोर्ड में कॉपी किया गया</translation>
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
        <translation>खाली पासवर्ड: 0 बिट एन्ट्रॉपी</translation>
    </message>
    <message>
        <source>0 bits of entropy</source>
        <translation>0 बिट एन्ट्रॉपी</translation>
    </message>
    <message>
        <source>less than 1 bit of entropy</source>
        <translation>1 बिट से कम एन्ट्रॉपी</translation>
    </message>
    <message>
        <source>about 1 bit of entropy</source>
        <translation>लगभग 1 बिट एन्ट्रॉपी</translation>
    </message>
    <message numerus="yes">
        <source>about %n bits of entropy</source>
        <translatorcomment>Term for entropy: &quot;एन्ट्रॉपी&quot;, and &quot;बिट&quot; for bits; not found in a desktop or password-tool catalogue (KeePassXC has no Hindi one); chosen as the usual Hindi transliteration. Digits stay ASCII, as the window shows them</translatorcomment>
        <translation>
            <numerusform>लगभग %n बिट एन्ट्रॉपी</numerusform>
            <numerusform>लगभग %n बिट एन्ट्रॉपी</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Allow</source>
        <translation>अनुमत वर्ण</translation>
    </message>
    <message>
        <source>Any character</source>
        <translatorcomment>Term for character: &quot;वर्ण&quot;, which takes in punctuation and the space as the option does; &quot;अक्षर&quot; reads as a letter, and stays for the letters of &quot;छोटे अक्षर&quot; and &quot;बड़े अक्षर&quot;</translatorcomment>
        <translation>कोई भी वर्ण</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>ये वर्ण:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>ये वर्ण</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;छोटे अक्षर&quot;, chosen to pair with KDE&apos;s &quot;बड़े अक्षर&quot; (sonnet5_qt hi, &quot;Skip all &amp;uppercase words&quot; = &quot;सभी बड़े अक्षरयुक्त शब्दों को छोड़ें (&amp;u)&quot;); GLib&apos;s catalogue has the loanword &quot;लोअरकेस अक्षर&quot; (glib20 hi.po, &quot;names must begin with a lowercase letter&quot;). Devanagari has no case</translatorcomment>
        <translation>छोटे अक्षर</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;बड़े अक्षर&quot;, KDE&apos;s catalogue (sonnet5_qt hi, &quot;Skip all &amp;uppercase words&quot; = &quot;सभी बड़े अक्षरयुक्त शब्दों को छोड़ें (&amp;u)&quot;); Orca has the loanword &quot;अपरकेस&quot; (orca hi.po, &quot;Uppercase&quot;). Devanagari has no case</translatorcomment>
        <translation>बड़े अक्षर</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;लंबाई&quot;, GNOME&apos;s catalogues (gdk-pixbuf hi.po, &quot;Color profile has invalid length %d.&quot; = &quot;रंग प्रोफ़ाइल की अमान्य लंबाई %d है.&quot;; WebKitGTK hi.po, &quot;Content Length&quot; = &quot;सामग्री लंबाई&quot;)</translatorcomment>
        <translation>पासवर्ड की लंबाई:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;लंबाई&quot;, GNOME&apos;s catalogues (gdk-pixbuf hi.po, &quot;Color profile has invalid length %d.&quot; = &quot;रंग प्रोफ़ाइल की अमान्य लंबाई %d है.&quot;; WebKitGTK hi.po, &quot;Content Length&quot; = &quot;सामग्री लंबाई&quot;)</translatorcomment>
        <translation>पासवर्ड की लंबाई</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;पासवर्ड&quot;, KDE&apos;s catalogue (kwidgetsaddons5_qt hi, as Debian ships it, &quot;Password&quot; = &quot;पासवर्ड&quot;); GTK&apos;s Hindi catalogue has the formal &quot;कूटशब्द&quot; (gtk30 hi.po, &quot;Password:&quot; = &quot;कूटशब्द: &quot;); no KeePassXC catalogue for Hindi</translatorcomment>
        <translation>बनाया गया पासवर्ड</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;क्लिपबोर्ड&quot;, GNOME&apos;s catalogue (gnome-settings-daemon hi.po, &quot;Clipboard&quot; = &quot;क्लिपबोर्ड&quot;); KDE agrees (kconfigwidgets5 hi.po, &quot;Copy selection to clipboard&quot; = &quot;चयन को क्लिपबोर्ड में नक़ल करें&quot;)</translatorcomment>
        <translation>नया पासवर्ड बनाता है और उसे क्लिपबोर्ड में कॉपी करता है</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Generated password</source>
        <translatorcomment>Term for password: &quot;पासवर्ड&quot;, KDE&apos;s catalogue (kwidgetsaddons5_qt hi, as Debian ships it, &quot;Password&quot; = &quot;पासवर्ड&quot;); GTK&apos;s Hindi catalogue has the formal &quot;कूटशब्द&quot; (gtk30 hi.po, &quot;Password:&quot; = &quot;कूटशब्द: &quot;); no KeePassXC catalogue for Hindi</translatorcomment>
        <translation>बनाया गया पासवर्ड</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>अनुमत वर्ण</translation>
    </message>
    <message>
        <source>Any character</source>
        <translatorcomment>Term for character: &quot;वर्ण&quot;, which takes in punctuation and the space as the option does; &quot;अक्षर&quot; reads as a letter, and stays for the letters of &quot;छोटे अक्षर&quot; and &quot;बड़े अक्षर&quot;</translatorcomment>
        <translation>कोई भी वर्ण</translation>
    </message>
    <message>
        <source>These characters:</source>
        <translation>ये वर्ण:</translation>
    </message>
    <message>
        <source>These characters</source>
        <translation>ये वर्ण</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>Written in lowercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for lowercase: &quot;छोटे अक्षर&quot;, chosen to pair with KDE&apos;s &quot;बड़े अक्षर&quot; (sonnet5_qt hi, &quot;Skip all &amp;uppercase words&quot; = &quot;सभी बड़े अक्षरयुक्त शब्दों को छोड़ें (&amp;u)&quot;); GLib&apos;s catalogue has the loanword &quot;लोअरकेस अक्षर&quot; (glib20 hi.po, &quot;names must begin with a lowercase letter&quot;). Devanagari has no case</translatorcomment>
        <translation>छोटे अक्षर</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>Written in uppercase, as the passwords it gives.</extracomment>
        <translatorcomment>Term for uppercase: &quot;बड़े अक्षर&quot;, KDE&apos;s catalogue (sonnet5_qt hi, &quot;Skip all &amp;uppercase words&quot; = &quot;सभी बड़े अक्षरयुक्त शब्दों को छोड़ें (&amp;u)&quot;); Orca has the loanword &quot;अपरकेस&quot; (orca hi.po, &quot;Uppercase&quot;). Devanagari has no case</translatorcomment>
        <translation>बड़े अक्षर</translation>
    </message>
    <message>
        <source>Password length:</source>
        <translatorcomment>Term for length: &quot;लंबाई&quot;, GNOME&apos;s catalogues (gdk-pixbuf hi.po, &quot;Color profile has invalid length %d.&quot; = &quot;रंग प्रोफ़ाइल की अमान्य लंबाई %d है.&quot;; WebKitGTK hi.po, &quot;Content Length&quot; = &quot;सामग्री लंबाई&quot;)</translatorcomment>
        <translation>पासवर्ड की लंबाई:</translation>
    </message>
    <message>
        <source>Password length</source>
        <translatorcomment>Term for length: &quot;लंबाई&quot;, GNOME&apos;s catalogues (gdk-pixbuf hi.po, &quot;Color profile has invalid length %d.&quot; = &quot;रंग प्रोफ़ाइल की अमान्य लंबाई %d है.&quot;; WebKitGTK hi.po, &quot;Content Length&quot; = &quot;सामग्री लंबाई&quot;)</translatorcomment>
        <translation>पासवर्ड की लंबाई</translation>
    </message>
    <message>
        <source>Makes a new password and copies it to the clipboard</source>
        <translatorcomment>Term for clipboard: &quot;क्लिपबोर्ड&quot;, GNOME&apos;s catalogue (gnome-settings-daemon hi.po, &quot;Clipboard&quot; = &quot;क्लिपबोर्ड&quot;); KDE agrees (kconfigwidgets5 hi.po, &quot;Copy selection to clipboard&quot; = &quot;चयन को क्लिपबोर्ड में नक़ल करें&quot;)</translatorcomment>
        <translation>नया पासवर्ड बनाता है और उसे क्लिपबोर्ड में कॉपी करता है</translation>
    </message>
</context>
</TS>
