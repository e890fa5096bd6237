// Wespardin: converts a binary quote file into the XML quote.
int main()
{
    return 0;
}
