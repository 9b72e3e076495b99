[Program]
Name=QEL (ver 1.7.0.24)
[Design]
ColWidths=40 380 101 39 108
[Strings]
CountStrings=2
str-1=2*3//!//!//!
str-2=[1]+1//!//!//!
