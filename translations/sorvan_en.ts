<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>sorvan::ClassEditor</name>
    <message numerus="yes">
        <source>%n name(s) read. Nothing is kept until you save.</source>
        <translation>
            <numerusform>%n name read. Nothing is kept until you save.</numerusform>
            <numerusform>%n names read. Nothing is kept until you save.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sorvan::SetupController</name>
    <message numerus="yes">
        <source>“%1”: %n change(s) to go</source>
        <translation>
            <numerusform>“%1”: %n change to go</numerusform>
            <numerusform>“%1”: %n changes to go</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n change(s) to go; %2 left as you set it</source>
        <translation>
            <numerusform>“%1”: %n change to go; %2 left as you set it</numerusform>
            <numerusform>“%1”: %n changes to go; %2 left as you set it</numerusform>
        </translation>
    </message>
</context>
</TS>
