FORMAT2
True
False
360
720
2880
1440
1
1
0
0
0

*GRAPHICS*
1
/dev/zero
60
60
720
720

0
*TEXT*
1
beside a device
*PROPERTIES*
9
Arial
9
False
False
False

0
0
60
60
2000
300
False
0
16777215
0




