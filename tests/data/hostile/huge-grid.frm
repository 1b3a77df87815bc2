FORMAT2
True
False
360
720
1440
720
32767
32767
0
0
0

*TEXT*
1
x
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




