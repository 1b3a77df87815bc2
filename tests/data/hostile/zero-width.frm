FORMAT2
True
False
360
720
0
720
1
30000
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




