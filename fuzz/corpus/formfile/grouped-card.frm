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
Groups: T1,T2,T3,T4,T5
*TEXT*
1
Jordan Avery
*PROPERTIES*
12
Arial
12
False
False
False

-2147483640
0
300
100
1410
270
True
0
0
0

text
1
*TEXT*
2
Label Designer
*PROPERTIES*
12
Arial
12
False
False
False

-2147483640
0
300
726
1620
270
True
0
0
0

text
1
*TEXT*
3
Northwind Print Studio
*PROPERTIES*
12
Arial
12
False
False
False

-2147483640
0
300
1352
2400
270
True
0
0
0

text
1
*TEXT*
4
jordan@example.com
*PROPERTIES*
12
Arial
12
False
False
False

-2147483640
0
300
2605
2340
270
True
0
0
0

text
1
*TEXT*
5
Phone 555-0134
*PROPERTIES*
12
Arial
12
False
False
False

-2147483640
0
300
1979
1785
270
True
0
0
0

text
1

