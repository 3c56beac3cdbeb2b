<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AnalyzeCommand</name>
    <message numerus="yes">
        <source>Entry %1 of “%2” (%n entries)</source>
        <translation>
            <numerusform>Entry %1 of “%2” (%n entry)</numerusform>
            <numerusform>Entry %1 of “%2” (%n entries)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message numerus="yes">
        <source>%n downloads finished</source>
        <translation>
            <numerusform>%n download finished</numerusform>
            <numerusform>%n downloads finished</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeftoverFilesPanel</name>
    <message numerus="yes">
        <source>%n partial file(s) (%1) belong to no download in the list. Tarvelle leaves them as they are: delete them in the folder if they are not needed.</source>
        <translation>
            <numerusform>%n partial file (%1) belongs to no download in the list. Tarvelle leaves them as they are: delete them in the folder if they are not needed.</numerusform>
            <numerusform>%n partial files (%1) belong to no download in the list. Tarvelle leaves them as they are: delete them in the folder if they are not needed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListPreviewCard</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewCard</name>
    <message numerus="yes">
        <source>Entry %1 of “%2” (%n entries)</source>
        <translation>
            <numerusform>Entry %1 of “%2” (%n entry)</numerusform>
            <numerusform>Entry %1 of “%2” (%n entries)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueNoticeBar</name>
    <message numerus="yes">
        <source>Restored %n download(s) from the last session.</source>
        <translation>
            <numerusform>Restored %n download from the last session.</numerusform>
            <numerusform>Restored %n downloads from the last session.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved download(s) could not be read and were set aside.</source>
        <translation>
            <numerusform>%n saved download could not be read and was set aside.</numerusform>
            <numerusform>%n saved downloads could not be read and were set aside.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the %n download(s) restored from the last session?</source>
        <translation>
            <numerusform>Remove the download restored from the last session?</numerusform>
            <numerusform>Remove the %n downloads restored from the last session?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RemoveJobQuestion</name>
    <message numerus="yes">
        <source>%n partial file(s) could not be deleted.</source>
        <translation>
            <numerusform>%n partial file could not be deleted.</numerusform>
            <numerusform>%n partial files could not be deleted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This download left %n partial file(s) (%1).</source>
        <translation>
            <numerusform>This download left %n partial file (%1).</numerusform>
            <numerusform>This download left %n partial files (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This download left %n partial file(s) (%1) in %2.</source>
        <translation>
            <numerusform>This download left %n partial file (%1) in %2.</numerusform>
            <numerusform>This download left %n partial files (%1) in %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowHandOff</name>
    <message numerus="yes">
        <source>Queued %n link(s) in the Tarvelle window.</source>
        <translation>
            <numerusform>Queued %n link in the Tarvelle window.</numerusform>
            <numerusform>Queued %n links in the Tarvelle window.</numerusform>
        </translation>
    </message>
</context>
</TS>
