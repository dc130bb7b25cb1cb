<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TFrmAbout</name>
    <message>
        <source>About TarvoID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo Identification System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close (Alt+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmProgressMonitor</name>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmTarvoMain</name>
    <message>
        <source>TarvoId Main Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo Identification System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Process MAY Take Some Time... Please Be Patient!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Herd Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Service Sires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;spañol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upgrades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive &amp;Submitted Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Bad Tag Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Log Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clean Cows Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fix Apps.Review Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here if you get ACCESS VIOLATION errors in REVIEW...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate  Processes and Ports Listing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Unlisted Countries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TARVO Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Tarvo Identification System Ver.6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading... Please Wait!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TarvoLanguage</name>
    <message>
        <source>Rename </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a NEW name for </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TarvoMessages</name>
    <message>
        <source>Tarvo ID Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvo ID Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
