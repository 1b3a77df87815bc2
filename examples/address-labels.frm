FORMAT2
True
False
360
720
3780
1440
10
3
240
0
0

*TEXT*
1
*Import*[1]
[2]
[3], [4]
*PROPERTIES*
10
Arial
10
False
False
False

0
0
180
150
3420
720
False
0
16777215
0

text
1
*TEXT*
2
*Import*[5]
*PROPERTIES*
9
Arial
9
False
False
False

0
0
180
960
3420
300
False
0
16777215
0
2
postnet
1

