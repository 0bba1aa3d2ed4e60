Bad index
2
0 0 0
1 1 1
3 0 1 2 
