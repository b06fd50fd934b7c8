// The program: wiring only.
int main() { return 0; }
