FORMAT2
True
False
1080
720
5040
2880
5
2
0
0
0

*SHAPE*
1
1
1
16777215
6299648
2
120
120
4800
2640
0
square
*LINE*
2
1
6299648
2
360
1320
4680
1320
*TEXT*
1

*PROPERTIES*
9
Arial
9
False
False
False

-2147483640
0
120
120
4800
2640
False
0
0
0

square
1
*TEXT*
2

*PROPERTIES*
9
Arial
9
False
False
False

-2147483640
0
360
1320
4320
15
False
0
0
0

line
1
*TEXT*
3
Jordan Avery
*PROPERTIES*
18
Arial
18
True
False
False

6299648
0
360
420
4320
480
False
0
16777215
0

text
1
*TEXT*
4
Label Designer
*PROPERTIES*
10
Arial
10
False
False
True

0
0
360
900
4320
300
False
0
16777215
0

text
1
*TEXT*
5
Northwind Print Studio
12 Harbour Lane, Springfield
*PROPERTIES*
9
Arial
9
False
False
False

0
0
360
1500
4320
520
False
0
16777215
0

text
1
*TEXT*
6
Phone 555-0134
jordan@example.com
*PROPERTIES*
9
Arial
9
False
False
False

0
0
360
2100
4320
520
False
0
16777215
0

text
1

