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
*Import*[Name]
[Company]
[Street]
[City], [State] [Zip]
*PROPERTIES*
11
Arial
11
False
False
False

0
0
150
120
3480
1200
True
0
16777215
0

text
1

