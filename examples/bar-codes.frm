FORMAT2
False
False
720
720
10080
12960
1
1
0
0
0

*TEXT*
1
QR Code  (qrcode:M)
*PROPERTIES*
10
Arial
10
False
False
False

0
0
240
240
1875
225
True
0
0
0

text
1
*TEXT*
2
https://example.com/vellumix
*PROPERTIES*
9
Arial
9
False
False
False

0
0
240
540
1440
1440
False
0
0
0

qrcode:M
1
*TEXT*
3
Data Matrix  (datamatrix)
*PROPERTIES*
10
Arial
10
False
False
False

0
0
5280
240
2145
225
True
0
0
0

text
1
*TEXT*
4
VX-LOT-20261214
*PROPERTIES*
9
Arial
9
False
False
False

0
0
5280
540
1080
1080
False
0
0
0

datamatrix
1
*TEXT*
5
PDF417  (pdf417)
*PROPERTIES*
10
Arial
10
False
False
False

0
0
240
2740
1560
225
True
0
0
0

text
1
*TEXT*
6
Vellumix PDF417 sample
*PROPERTIES*
9
Arial
9
False
False
False

0
0
240
3040
2880
900
False
0
0
0

pdf417
1
*TEXT*
7
Code 128  (code128:text)
*PROPERTIES*
10
Arial
10
False
False
False

0
0
5280
2740
2205
225
True
0
0
0

text
1
*TEXT*
8
VX-004711
*PROPERTIES*
9
Arial
9
False
False
False

0
0
5280
3040
3600
1100
False
0
0
0

code128:text
1
*TEXT*
9
GS1-128  (gs1-128:text)
*PROPERTIES*
10
Arial
10
False
False
False

0
0
240
5240
2100
225
True
0
0
0

text
1
*TEXT*
10
(01)09501101530003(17)260101
*PROPERTIES*
9
Arial
9
False
False
False

0
0
240
5540
4320
1100
False
0
0
0

gs1-128:text
1
*TEXT*
11
EAN-13  (ean13:text)
*PROPERTIES*
10
Arial
10
False
False
False

0
0
5280
5240
1830
225
True
0
0
0

text
1
*TEXT*
12
501234567890
*PROPERTIES*
9
Arial
9
False
False
False

0
0
5280
5540
2400
1300
False
0
0
0

ean13:text
1
*TEXT*
13
EAN-8  (ean8:text)
*PROPERTIES*
10
Arial
10
False
False
False

0
0
240
7740
1620
225
True
0
0
0

text
1
*TEXT*
14
9638507
*PROPERTIES*
9
Arial
9
False
False
False

0
0
240
8040
1800
1300
False
0
0
0

ean8:text
1
*TEXT*
15
UPC-A  (upca:text)
*PROPERTIES*
10
Arial
10
False
False
False

0
0
5280
7740
1635
225
True
0
0
0

text
1
*TEXT*
16
01234567890
*PROPERTIES*
9
Arial
9
False
False
False

0
0
5280
8040
2400
1300
False
0
0
0

upca:text
1
*TEXT*
17
Intelligent Mail  (imb)
*PROPERTIES*
10
Arial
10
False
False
False

0
0
240
10240
1800
225
True
0
0
0

text
1
*TEXT*
18
01234567094987654321-01234567891
*PROPERTIES*
9
Arial
9
False
False
False

0
0
240
10540
4320
240
False
0
0
0

imb
1

