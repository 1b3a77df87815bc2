FORMAT2
True
False
360
720
5040
2880
5
2
0
0
1

before any marker
*TEXT*
*PROPERTIES*
12
Arial
12
True
True
True

255
1
10
10
10
10
True
1
0
0

text
1
*ROTATE*
*LINE*
*GRAPHICS*
