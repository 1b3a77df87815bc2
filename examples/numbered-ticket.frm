FORMAT2
True
False
360
720
5760
2880
5
2
180
0
1

*SHAPE*
1
1
1
16777215
0
2
60
60
5640
2760
0
square
*LINE*
2
1
0
1
960
60
960
2820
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
60
60
5640
2760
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
960
60
15
2760
False
0
0
0

line
1
*TEXT*
3
Spring Concert
*PROPERTIES*
18
Arial
18
True
False
False

176
0
1140
180
4440
480
False
0
16777215
0

text
1
*TEXT*
4
Saturday, April 18, 7:30 pm
Town Hall, Main Street
*PROPERTIES*
10
Arial
10
False
False
False

0
0
1140
720
4440
520
False
0
16777215
0

text
1
*TEXT*
5
*Numbering* T0001
*PROPERTIES*
11
Arial
11
True
False
False

0
0
1140
1320
4440
300
False
0
16777215
0

text
1
*TEXT*
6
*Numbering* T0001
*PROPERTIES*
9
Arial
9
False
False
False

0
0
1140
1740
4200
840
False
0
16777215
0
1
barcode
1
*ROTATE*
1
ADMIT ONE
*PROPERTIES*
16
Arial
16
True
False
False
90
0
300
420
420
2040
0
16777215
rotate
1

