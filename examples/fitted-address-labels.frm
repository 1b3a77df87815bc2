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
False
0
16777215
0

text:fit=6:wrap:drop
1

